#pragma once

#include "game/Scripts/Event/Contests/EventCard.h"

/// The card of a contest that is upcoming, finished, or running without the player.
class NotJoinedEventPrefeb final : public EventCard {
public:
    Ref<Text> descriptionTxt;
    Ref<Object> endTimerPanel, startTimerPanel, buttonRow;
    Ref<Countdown> startTimerTxt;
    /// The one-time bonus. Its icons, each with its amount as a child, leave the card when they
    /// fly.
    Ref<Object> bonusPanel, key, shield, FreeImg;

    void onDestroy() override;

    void showActive(const ActiveEventData& data);
    void showUpcoming(const CommonEventData& data);
    void showFinished(const CommonEventData& data);

    void OnPlayBtnClicked();
    void OnAdBtnClicked();

private:
    void describe(const CommonEventData& data);
    void startCountdowns();

    static void ManageAds(const std::string& contestId);
    void PlayEffect();
    Tween fly(Ref<Object> icon, Ref<Object> target, Ref<Text> totalText, std::int64_t newTotal);
};
