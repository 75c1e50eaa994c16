#pragma once

#include "game/Scripts/View/Environments/Environment.h"
#include "game/UISystem/Screen.h"

#include <map>

class HomeScreenEnv;
class EventResultPopup;
class RatingPopup;
class spashScreen;

namespace Trevanto {
struct AutoLoginMainData;
}

/// The hub, where every sign-in leads: the environment cards, which it owns, the wallet, and the
/// way to every other page. Each show refreshes all of it from the server.
class HomeScreen final : public UISystem::Screen {
public:
    static inline Ref<HomeScreen> Instance;
    /// For the other pages that wait on a launch of theirs.
    static inline Event<> OnLaunchCancelled;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    /// Hidden at every show; the challenges and the inbox switch them on again.
    Ref<Object> challengesAlertIcon, notificationUnreadIcon;
    Ref<Object> disableScreen; ///< Takes every press while a launch is under way.
    Ref<Object> mp_HomeScreen; ///< The banner of a wait for a match.
    Ref<Text> mp_HomeScreenText;
    Ref<Canvas> ExitPopup;
    Ref<RatingPopup> ratingPopup;
    Ref<EventResultPopup> eventResultPopup;
    Ref<spashScreen> SpashScreen;

    Ref<Object> CityPrefeb, forestPrefeb, SeaPrefeb, SteamPunkPrefeb, TokyoPrefeb, CandyLandPrefeb,
        WinterPrefeb, DreamPrefeb;
    Ref<Object> contentEnvironment, leftBtn, rightBtn;
    std::vector<Ref<Object>> envList; ///< The cards, in the server's order.
    std::map<Environment, Ref<HomeScreenEnv>> envScriptList;
    int current = 0;

    void onCreate() override;
    void onFrame() override;
    void Show() override;
    void Hide() override;

    void SetTopbar();
    void AutoLoginApiDataSet(const Trevanto::AutoLoginMainData&) { SetTopbar(); }

    // The cards (HomeScreenCards.cpp)

    /// Asks the server for the list of environments.
    void SetEnvinHome();
    void leftbtn() { showCard(current - 1); }
    void rightbtn() { showCard(current + 1); }
    /// For the popups that cover the hub with figures of their own.
    void showCardModels(bool isShown);
    /// Shows them unless such a popup, or the wait for a match, covers the hub.
    void refreshCardModels() { showCardModels(!isGreetingShown() && !mp_HomeScreen->isActive()); }
    void CallAPIUnlockEnvironment(const std::string& name);

    // Launching (HomeScreenLaunch.cpp)

    /// A run that is neither a contest nor a match.
    void play(Environment environment);
    /// Chooses the environment and asks for its bundle; the loading or the matchmaking follows.
    void requestLink(Environment environment);
    void OnsuccessGetLink(const std::string& reply);
    void OnFailedGetLink(const std::string& reply);
    /// Gives the player the hub and the card's button back after a launch that failed.
    void cancelLaunch();

    // Buttons (HomeScreenButtons.cpp)

    void ChangeToAdsScreen();
    void PluesBU_Click();
    void ChangeScreentoStore();
    void ChangeScreentoProfile();
    void ChangeScreentoEvent();
    void ChangeScreentoLeaderboard();
    void ChageScreentoHome();
    void Reward_btnclick();
    void Achievement_btnClick();
    void Notification_btnclick();
    void WinnweWall_BU();
    void Share_btnClick();
    void VS_btnclick();
    void CommingSoon_OkBu();
    void WhatsNew_btnclick() {}
    void MakeMultiPLayer();
    void PlayButtonSound();
    void ExitPopup_YesBU();
    void ExitPopup_NoBU();
    void SubmitRateBu();
    void LaterBu();

private:
    /// The welcome bonus and the daily reward (HomeScreenRewards.cpp).
    void offerRewards();
    void OnsuccessDailyReard(const std::string& reply);

    void askForContests();
    void ShowRatePopup();
    void showMatchBanner();
    bool isGreetingShown() const;
    void readBundleVersions();

    void onSuccess(const std::string& reply);
    void onListFailed(const std::string& reply);
    void addCard(Environment environment, bool isUnlocked);
    Ref<Object> cardTemplate(Environment environment) const;
    void showCard(int index);
    void setCurrentCardActive(bool active);
    void offerUnlock(Environment environment);

    Ref<Object> pressedPlay_; ///< The button of the launch under way.
    bool showAgain = true;    ///< Until the player has rated the game.
};
