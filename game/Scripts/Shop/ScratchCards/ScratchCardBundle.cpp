/*
 * Shows one scratch card as ready, waiting or past its wait, and passes presses on to the rewards
 * screen. SetData resets the tile and picks the state from the data; a wait runs the countdown,
 * whose end reveals a button and asks the screen to refetch. Open hands the card's data to
 * RewardScreen::Instance, while WatchAd offers an ad whose report is bound to that screen, so the
 * instance must exist before either is pressed.
 */
#include "game/Scripts/Shop/ScratchCards/ScratchCardBundle.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Button.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/Shop/Rewards/RowTint.h"
#include "game/Scripts/Shop/ScratchCards/RewardScreen.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(ScratchCardBundle, Component) {
    REQUIRED(openCardBtn, timerBg, timerTxt);
    FIELDS(IsFree, card, disabledImage, adBtn, left, right);
    HANDLERS(Open, WatchAd);
}

void ScratchCardBundle::SetData() {
    clear();
    if (!IsFree && data.is_available)
        return openCardBtn->object().setActive(true);
    if (!IsFree)
        disabledImage->setActive(true);
    // The free card comes here whatever is_available says. A time that can't be read or has passed
    // counts as a finished wait.
    const std::optional<DateTime> target = engine::parseIsoTime(data.available_from);
    if (target && *target > Time::utcNow())
        TimerAvailble(*target);
    else
        endWait();
}

void ScratchCardBundle::clear() {
    // A countdown left running from earlier data would reveal a button over the new state.
    timerTxt->cancel();
    timerBg->setActive(false);
    openCardBtn->object().setActive(false);
}

void ScratchCardBundle::placeOnPath(int position, bool isLast) {
    // Odd positions are mirrored, so x = -120 becomes 120. A second call on the same tile would
    // flip it back.
    const bool isOnTheRight = position % 2 == 1;
    if (isOnTheRight)
        card->setAnchoredPosition(card->anchoredPosition() * Vec2(-1, 1));
    (isOnTheRight ? left : right)->setActive(!isLast);
    object().get<RowTint>()->apply(position);
}

void ScratchCardBundle::TimerAvailble(DateTime target) {
    const auto onEnd = [=, this] {
        endWait();
        RewardScreen::Instance->refetch.onceFor(target);
    };
    // This asks for one second before the target, and onEnd for the target itself. Both capture
    // the time by value, as they run after this method has returned.
    const auto onLastSecond = [=] {
        RewardScreen::Instance->refetch.onceFor(target - std::chrono::seconds(1));
    };
    timerBg->setActive(true);
    timerTxt->run(target, {this, onEnd}, {this, onLastSecond});
}

void ScratchCardBundle::endWait() {
    timerBg->setActive(false);
    (IsFree ? openCardBtn->object() : *adBtn).setActive(true);
}

void ScratchCardBundle::Open() {
    AudioManager::Instance()->ButtonClick();
    RewardScreen::Instance->OnScratchCardClicked(data);
}

// The screen owns the reward, because a reload may replace this tile while the ad plays.
void ScratchCardBundle::WatchAd() {
    constexpr int kAdSlot = 0;
    AudioManager::Instance()->ButtonClick();
    // The id is stored before the offer, so that it is in place whenever the ad ends.
    AdManager::adReward_id = data._id;
    AdManager::offer(Modules::isScratchCardAd, kAdSlot,
                     {&*RewardScreen::Instance, AdReports::sendScratchReport});
}
