#pragma once

#include "game/UISystem/Popup.h"

namespace Trevanto {

/// Says that no ad is ready. After a crash it holds time still for as long as it shows.
class NoAdsPopup final : public UISystem::Popup {
public:
    void Show() override;
    void Hide() override;

    void ClosePopup() { Hide(); }
    void PlayBtnSound();
};

} // namespace Trevanto

/// The classic notice that no ad is ready, whose button ends the run.
class NoAds final : public Component {
public:
    Ref<Canvas> noAdCanvas;

    void Ok_bU();
};
