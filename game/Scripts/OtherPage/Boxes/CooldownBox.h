#pragma once

#include "game/Prelude.h"

/// Offers keys or hoverboards for a video, each time its bar has filled. The time of the last
/// request is saved, so the wait goes on while the game is closed.
class CooldownBox final : public Component {
public:
    std::string stampKey;   ///< The name under which that time is saved.
    std::string rewardKind; ///< As Modules::itemBonusViewAds spells it.
    float secondsCooldown = 15;
    Ref<Slider> runProgress;
    Ref<Text> textStatus;
    Ref<Button> buttonViewAds; ///< Pressable only once the bar is full.

    void ShowMessageBox();

    void ButtonViewAdsClick();
    void ButtonCloseClick();
    void CallReward(bool wasWatched);

private:
    void UpdateTime();

    bool allowClick = false;
};
