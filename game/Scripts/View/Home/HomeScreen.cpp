/*
 * Runs the hub, where nearly all the work happens in Show: it clears what the last launch or match
 * left, draws what is already known and sends requests whose replies come later. The order in Show
 * matters, because the rating popup and the banner read match flags that the last step, resuming
 * the connection, may clear. The wallet bar is redrawn on each show and whenever the reward
 * manager reports a change.
 */
#include "game/Scripts/View/Home/HomeScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/StartUp/spashScreen.h"
#include "game/Scripts/Event/Challenges/Challenges_Screen.h"
#include "game/Scripts/Event/Contests/EventResultPopup.h"
#include "game/Scripts/Event/Contests/EventScreen.h"
#include "game/Scripts/Event/Inbox/NotificationScreen.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/Scripts/Shop/Rewards/RewardManager.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/View/Home/RatingPopup.h"
#include "game/UISystem/Popup.h"

namespace {

constexpr int kRunsUntilRating = 5;
constexpr int kBoardsInAMatch = 15;

} // namespace

COMPONENT(HomeScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, disableScreen, mp_HomeScreen, mp_HomeScreenText,
             ExitPopup, ratingPopup, eventResultPopup, SpashScreen);
    REQUIRED(CityPrefeb, forestPrefeb, SeaPrefeb, SteamPunkPrefeb, TokyoPrefeb, CandyLandPrefeb,
             WinterPrefeb, DreamPrefeb, contentEnvironment, leftBtn, rightBtn);
    REQUIRED(challengesAlertIcon, notificationUnreadIcon);
    HANDLERS(ChangeToAdsScreen, PluesBU_Click, ChangeScreentoStore, ChangeScreentoProfile,
             ChangeScreentoEvent, ChangeScreentoLeaderboard, ChageScreentoHome, Reward_btnclick,
             Achievement_btnClick, Notification_btnclick, WinnweWall_BU, Share_btnClick);
    HANDLERS(VS_btnclick, CommingSoon_OkBu, WhatsNew_btnclick, MakeMultiPLayer, PlayButtonSound,
             ExitPopup_YesBU, ExitPopup_NoBU, SubmitRateBu, LaterBu, leftbtn, rightbtn);
}

void HomeScreen::onCreate() {
    // Other code reaches the hub through this, such as the shop button of the footer.
    Instance = this;
    RewardManager::OnTopbarValueChanged.listen(this, &HomeScreen::SetTopbar);
    disableScreen->setActive(false);
    Screen::onCreate();
}

void HomeScreen::onFrame() {
    // The back button asks about leaving only while the hub's own canvas is on and no multiplayer
    // game is under way.
    if (wasBackPressed() && !Modules::isMultiPlayer && canvas->isEnabled())
        ExitPopup->setEnabled(true);
}

void HomeScreen::Show() {
    offerRewards();
    cancelLaunch();
    // Both icons start dark, ahead of the notification and challenge updates further down.
    challengesAlertIcon->setActive(false);
    notificationUnreadIcon->setActive(false);

    askForContests();
    if (showAgain)
        ShowRatePopup();
    // Before the match connection is resumed, which clears the flags that the banner reads.
    showMatchBanner();
    Screen::Show();
    showCard(current);
    readBundleVersions();

    // Failure is only logged. SetTopbar below fills the bar from the values at hand without
    // waiting for this reply.
    Trevanto::refreshWallet({this, &HomeScreen::AutoLoginApiDataSet},
                            Trevanto::api().logOnly("The hub's wallet did not arrive"));
    // A guest gets this popup on every show, not just the first.
    if (Modules::loginType == "guest")
        navigator().ShowPopup(PopupName::CommingSoon);
    Modules::SkisCountForMultiPlyaer = kBoardsInAMatch;
    Modules::isPlaying = false;
    SetTopbar();
    NotificationScreen::instance->UpdateNotification();
    Trevanto::Screen::Challenges_Screen::Instance2->FindUnclaimedChallengesCount();
    // Stays behind the rating check too, which reads the same match flags as the banner.
    SocketController::instance->OpenOrResume();
}

void HomeScreen::Hide() {
    // The environment card is switched separately from the screen, as showCard does on the way in.
    setCurrentCardActive(false);
    Screen::Hide();
}

void HomeScreen::SetTopbar() {
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
}

void HomeScreen::askForContests() {
    Trevanto::APIManager& api = Trevanto::api();
    // The replies go straight to the contests screen and the result popup, not through the hub, so
    // both must exist by now.
    EventScreen* const contests = &*EventScreen::instance;
    api.EventList({Trevanto::EventType::active}, {contests, &EventScreen::ActiveEventListSuccess},
                  {contests, &EventScreen::EventFailed});
    api.GetEventResult({&*eventResultPopup, &EventResultPopup::OnEventResultSuccess},
                       api.logOnly("The contest result did not arrive"));
}

void HomeScreen::ShowRatePopup() {
    // The count is left as it is, so a rating that falls due after a match can still be asked for
    // on a later show.
    if (Modules::isComeFromtheMyltiPlayerResultScreen || Modules::isRematch)
        return Log::info("not show pop-up");
    // Only an exact 5 counts. It is then set back to 0, which starts a new round of counting.
    if (Modules::rateShowCount != kRunsUntilRating)
        return;
    Modules::rateShowCount = 0;
    ratingPopup->Show();
}

void HomeScreen::showMatchBanner() {
    using namespace Modules;
    // Read and cleared in one step, so an accepted rematch raises the banner once. The other two
    // flags are left as they are.
    const bool isAccepted = std::exchange(isAcceptRematch, false);
    const bool isWaiting = isComeFromtheMyltiPlayerResultScreen || isRematch || isAccepted;
    mp_HomeScreen->setActive(isWaiting);
    if (!isWaiting)
        return;
    // The first flag that is set wins: coming from a result goes before a rematch, and "Rematched"
    // is left for when only the acceptance was set.
    mp_HomeScreenText->setKey(isComeFromtheMyltiPlayerResultScreen ? "Home_Screen/Match"
                              : isRematch                          ? "Home_Screen/Rematch"
                                                                   : "Home_Screen/Rematched");
}

bool HomeScreen::isGreetingShown() const {
    // Only the daily reward and the contest result count as greetings; other open popups are
    // passed over.
    return std::ranges::any_of(navigator().popups, [](const auto& each) {
        return each.popup->isActive && (each.popupName == PopupName::DailyRewardPopUp ||
                                        each.popupName == PopupName::EventResultPopup);
    });
}
