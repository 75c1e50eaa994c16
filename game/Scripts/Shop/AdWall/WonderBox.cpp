/*
 * Holds its own copy of the wonder box's record and draws everything from it. Showing, counting an
 * ad and marking the claim each change that copy and then call redraw, which alone decides between
 * slider, button and timer. Opening goes through the wall, which makes the claim.
 */
#include "game/Scripts/Shop/AdWall/WonderBox.h"

#include "engine/content/Register.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Shop/AdWall/AdsChooseScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Countdown.h"

namespace {
constexpr int kAdsToOpen = 10;
}

COMPONENT(WonderBox, Component) {
    REQUIRED(slots, slider, adCount, openBtn, timerImg, Time_Txt);
    HANDLERS(OpenBoxBtn);
}

void WonderBox::show(const AdsDataData& box) {
    box_ = box;
    // Held within 0 and 10 because redraw tests for exactly ten: a count of 12 becomes 10, and the
    // box is full.
    box_.ads_watched_count = std::clamp(box.ads_watched_count, 0, kAdsToOpen);
    showRewards(slots, box.rewards());
    AdsChooseScreen::Instance->TimerAvailble(*Time_Txt, box);
    redraw();
}

void WonderBox::countAd() {
    box_.ads_watched_count = std::min(box_.ads_watched_count + 1, kAdsToOpen);
    redraw();
}

void WonderBox::markClaimed() {
    box_.ads_watched_count = kAdsToOpen;
    box_.reward_claimed = true;
    redraw();
}

void WonderBox::redraw() {
    const bool isFull = box_.ads_watched_count == kAdsToOpen;
    adCount->format("{}", box_.ads_watched_count);
    // Four ads give 0.4; the cast keeps the division from being one of whole numbers.
    slider->value = float(box_.ads_watched_count) / kAdsToOpen;
    slider->object().setActive(!isFull);
    openBtn->setActive(isFull && !box_.reward_claimed);
    timerImg->setActive(isFull && box_.reward_claimed);
}

void WonderBox::OpenBoxBtn() {
    MixPanelCoreEvents::TrackWonderBoxUnlocked("WonderBox_Unlocked");
    AudioManager::Instance()->MystryBoxSoundPlay();
    AdsChooseScreen::Instance->openWonderBox(box_._id, shownBy(slots));
}
