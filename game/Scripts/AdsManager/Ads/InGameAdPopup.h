#pragma once

#include "game/UISystem/Popup.h"

namespace Trevanto {

/// Stops the run to offer shields: five for one ad, ten for two.
class InGameAdPopup final : public UISystem::Popup {
public:
    Ref<Text> adCountText;

    void Show() override;

    void OnSingleAdBtnClick();
    void OnDoubleAdBtnClick();
    void OnCloseBtnClick();

private:
    void askForAd(bool& flag, void (InGameAdPopup::*onWatched)());
    void OnSingleAdWatched();
    void OnDoubleAdWatched();
    void grantAndResume(int shields);

    int adWatched = 0; ///< Of the two-ad offer, since the popup was shown.
};

} // namespace Trevanto
