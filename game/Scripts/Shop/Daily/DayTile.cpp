/*
 * Draws one day of the calendar as past, today or still to come, and animates its rewards when it
 * is collected. The state is worked out from the day's number, claimDay and alreadyClaim;
 * PlayEffect later changes the tile by itself, without a new calendar.
 */
#include "game/Scripts/Shop/Daily/DayTile.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Localization/LocalizationManager.h"

namespace {

constexpr float kFlightHeight = 1700;
constexpr float kFlightSeconds = 1.5f;
constexpr float kFlightGapSeconds = 0.2f;
constexpr float kFlightScale = 2.5f;

} // namespace

COMPONENT(DayTile, Component) {
    REQUIRED(day_txt, slots, notCollected_img, collected_img, greenTick, todayGlow);
}

void DayTile::show(const RewardList& day, const DailyRewardData& calendar) {
    const bool isToday = day.rewardDay == calendar.claimDay;
    // With claimDay 4, days 1 to 3 count as past. Day 7 never does: it is ticked only when it is
    // today and already claimed.
    const bool isPast = day.rewardDay < calendar.claimDay && day.rewardDay != RewardList::kLastDay;
    day_txt->setText(
        isToday ? LocalizationManager::FindKeyEntry("DailyReward_Screen/Today")
                : fmt::format("{} {}", LocalizationManager::FindKeyEntry("DailyReward_Screen/Day"),
                              day.rewardDay));
    showRewards(slots, day.rewards);
    setCollected(isPast || (isToday && calendar.alreadyClaim));
    todayGlow->setActive(isToday && !calendar.alreadyClaim);
}

void DayTile::setCollected(bool isCollected) {
    notCollected_img->setActive(!isCollected);
    collected_img->setActive(isCollected);
    greenTick->setActive(isCollected);
}

void DayTile::PlayEffect() {
    setCollected(true);
    todayGlow->setActive(false);
    float delay = 0;
    for (const Ref<RewardSlot>& slot : slots) {
        // The first inactive slot ends the loop, so the slots in use must come before the unused
        // ones.
        if (!slot->object().isActive())
            break;
        // On the page's top object, so that it flies over everything.
        const Object& icon = slot->rewardImage->object();
        Object& copy =
            instantiate(slot->rewardImage, object().getAbove<Canvas>()->object()).object();
        // Placed over its icon before the flight, because the copy hangs under the canvas and not
        // under the slot.
        copy.setPosition(icon.position());
        Tween::scale(this, copy, kFlightScale, kFlightSeconds / 2).delay(delay).ease(Ease::OutBack);
        Tween::moveLocalY(this, copy, kFlightHeight, kFlightSeconds)
            .delay(delay)
            .ease(Ease::InCubic);
        // Each copy lives for its own wait and flight: the third starts after 0.4 seconds and goes
        // at 1.9.
        copy.destroy(delay + kFlightSeconds);
        delay += kFlightGapSeconds;
    }
}
