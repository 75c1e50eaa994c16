#pragma once

#include "game/Scripts/Event/Contests/ContestRecords.h"

class EnvironmentTheme;
class Countdown;
class RewardSlot;

/// What the two kinds of contest card share. Any list reply destroys the cards, also during an ad,
/// so what follows an ad belongs to the screen and takes a copy of the contest with it.
class EventCard : public Component {
public:
    Ref<Text> event_Name, megaPrizename;
    Ref<Image> megaPrizeImg;
    Ref<Object> placeholderImg;
    std::vector<Ref<RewardSlot>> rewardSlots;
    Ref<Countdown> endTimerTxt;
    Ref<Object> adBtn, playBtn, leaderboardBtn;

    const CommonEventData& contest() const { return contest_; }
    void OnLeaderboardClicked();

protected:
    /// The theme, the title and the prizes.
    void fill(const CommonEventData& contest);
    /// Counts down to the moment, at which the card switches itself off.
    void leaveAt(DateTime moment, Countdown& countdown);
    static void offerAd(bool& flag, std::function<void()> onPaid);
    static void click();

private:
    CommonEventData contest_;
};
