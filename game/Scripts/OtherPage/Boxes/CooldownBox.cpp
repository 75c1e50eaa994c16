/*
 * Runs a box whose button requests a reward video once the saved time lies far enough back.
 * UpdateTime derives the button, the text and the bar from that time, at opening and then once a
 * second, and a click starts the wait anew before it requests the video.
 */
#include "game/Scripts/OtherPage/Boxes/CooldownBox.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Classic/ADSController.h"
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(CooldownBox, Component) {
    REQUIRED(runProgress, textStatus, buttonViewAds);
    FIELDS(stampKey, rewardKind, secondsCooldown);
    HANDLERS(ButtonViewAdsClick, ButtonCloseClick);
}

void CooldownBox::ShowMessageBox() {
    UpdateTime();
    // Without this, showing the box twice would leave two timers running.
    cancelInvokes();
    invokeRepeating(&CooldownBox::UpdateTime, 1, 1);
}

void CooldownBox::UpdateTime() {
    const std::chrono::duration<float> elapsed =
        Time::localNow() - Modules::LoadOldDateTime(stampKey);
    // With a cooldown of 15 seconds and 6 elapsed, the button stays blocked and the bar stands at
    // 0.4.
    allowClick = elapsed.count() >= secondsCooldown;
    buttonViewAds->interactable = allowClick;
    showTitle(textStatus, allowClick ? AllLanguages::menuClickView : AllLanguages::menuPleaseWait);
    runProgress->value = std::clamp(elapsed.count() / secondsCooldown, 0.f, 1.f);
}

void CooldownBox::ButtonViewAdsClick() {
    Modules::playButtonSound();
    if (!allowClick)
        return;
    // Saved at the request and not at the reward, so a video that is broken off still costs the
    // wait.
    Modules::SaveNewDateTime(stampKey);
    UpdateTime();
    Modules::itemBonusViewAds = rewardKind;
    ADSController::Instance->RequestRewardBasedVideo(true, {this, &CooldownBox::CallReward});
}

void CooldownBox::CallReward(bool wasWatched) {
    if (wasWatched)
        Modules::RewardKeysSkis();
}

void CooldownBox::ButtonCloseClick() {
    Modules::playButtonSound();
    cancelInvokes();
    closeBox(object());
}
