#pragma once

#include "game/Prelude.h"
#include "platform/Analytics.h"

/// Reports milestones to the install-attribution service, in the Live build alone, and counts the
/// seconds of the run for them. The operations are static, so any scene may call them.
class AppflyerAnalyticsManager final : public Component {
public:
    static inline Ref<AppflyerAnalyticsManager> instance;

    void onCreate() override;
    void onStart() override;

    static bool IsLive();

    static void SendLoginStartEvent(const std::string& type) { send("START_" + type + "_LOGIN"); }
    static void SendLoginCompletedEvent(const std::string& type) { send("END_" + type + "_LOGIN"); }
    static void SendLogOutStartEvent() { send("LOGOUT_START"); }
    static void SendLogOutCompletedEvent() { send("LOGOUT_COMPLETE"); }
    static void SendDeleteAccountStart() { send("DELETE_ACCOUNT_START"); }
    static void SendDeleteAccountCompleted() { send("DELETE_ACCOUNT_COMPLETE"); }
    /// These two take the environment's name, and put it in upper case.
    static void SendGameStart(std::string_view type);
    static void SendGameOver(std::string_view type);
    static void SendDailyReward() { send("DAILY_REWARDS"); }
    static void SendScratchCardScreen() { send("SCRATCH_CARDS_SCREEN"); }
    static void SendSpinWheel() { send("SPINNING_WHEEL"); }
    static void SendLeaderboard() { send("LEADERBOARD"); }
    static void SendShopScreen() { send("SHOP"); }
    static void SendGiftcardScreen() { send("GIFTCARD_SCREEN"); }
    static void SendGiftcardPurchased(const std::string& cardId) {
        send("GIFTCARD_PURCHASED", {{"cardId", cardId}});
    }
    static void SendAdScreen() { send("AD_SCREEN"); }

private:
    static void SendFirstTimeOpenEvent() { send("FIRST_TIME_INSTALL"); }
    static void SendUserSessionEvent() { send("USER_SESSION"); }
    static void send(const std::string& event, platform::Properties extra = {});

    void StartTimer();
    void StopTimer();
    void countSecond() { ++timer; }

    int timer = 0;
};
