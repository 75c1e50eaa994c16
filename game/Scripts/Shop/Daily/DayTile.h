#pragma once

#include "game/Scripts/Shop/Daily/DailyRewardData.h"
#include "game/Scripts/Shop/Rewards/RewardSlot.h"

/// A day of the daily reward's calendar, with as many rewards as its template has slots.
class DayTile final : public Component {
public:
    Ref<Text> day_txt;
    std::vector<Ref<RewardSlot>> slots;
    Ref<Object> notCollected_img, collected_img, greenTick;
    Ref<Object> todayGlow; ///< Marks the day that waits to be collected.

    void show(const RewardList& day, const DailyRewardData& calendar);
    /// Ticks the day off, and lets copies of its rewards fly up.
    void PlayEffect();

private:
    void setCollected(bool isCollected);
};
