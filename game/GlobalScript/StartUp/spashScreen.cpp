/*
 * Runs the start-up as a chain of server calls and routines. Show starts the version check, whose
 * reply either stops at a maintenance or forced-update notice or goes on to signInOrAsk; a stored
 * token then leads through the push-token wait to the automatic login. The check and the login
 * hand their failures to repeatOnFailure, which runs the same step again. The flag loading, raised
 * by Show and lowered by Hide, keeps the bar and the spinner going.
 */
#include "game/GlobalScript/StartUp/spashScreen.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/GameData.h"
#include "game/GlobalScript/StartUp/PendingRuns.h"
#include "game/Scripts/Event/Inbox/NotificationManager.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/ViewController.h"

using namespace Trevanto;

namespace {

constexpr std::string_view kUpToDate = "No Update available...";
constexpr float kPushTokenTimeout = 5;
constexpr float kRouteDelay = 1;
constexpr float kSpinnerDegreesPerSecond = -90;

void applyStoredVolumes() {
    const AudioManager& audio = *AudioManager::Instance();
    audio.backgroundAudio->volume = Modules::GetMusicData();
    audio.GameEffectAudio->volume = audio.GameEffectAudio2->volume = Modules::GetGameSoundData();
}

} // namespace

COMPONENT(spashScreen, UISystem::Screen) {
    REQUIRED(Loading_img, fillImage, forceUpdateCanvas, liteUpdateCanvas, mp_waitingscreen,
             mp_waitingText);
    FIELDS(maxtime);
}

void spashScreen::Show() {
    Screen::Show();
    // If the page is shown again before an old fillBar has seen loading go false, two of them
    // would add to maxtime side by side.
    stopRoutines();
    loading = true; // A sign-out comes back to this very page.
    fillImage->fillAmount = 0;
    showMatchWait();
    // The |= never lowers the flag, so an offer that the hub has not cleared yet survives another
    // pass through this page.
    dayCount |= !Modules::isSplashScreenReturn && !Modules::isDailyRewardOffered;
    checkVersion();
    start(fillBar());
    applyStoredVolumes();
}

void spashScreen::Hide() {
    Screen::Hide();
    loading = false;
}

void spashScreen::showMatchWait() {
    // The first raised flag wins: with isRematch and isAcceptRematch both set, the key is
    // StartUp/Rematch. With none set, the waiting screen is left as it is.
    const char* key = Modules::isComeFromtheMyltiPlayerResultScreen ? "StartUp/Match"
                      : Modules::isRematch                          ? "StartUp/Rematch"
                      : Modules::isAcceptRematch                    ? "StartUp/Rematched"
                                                                    : nullptr;
    if (!key)
        return;
    mp_waitingscreen->setActive(true);
    mp_waitingText->setKey(key);
}

void spashScreen::checkVersion() {
    api().UpdateInformationAboutUpdate({api().versionCode}, {this, &spashScreen::OnUpdatesuccess},
                                       repeatOnFailure(&spashScreen::checkVersion));
}

void spashScreen::OnUpdatesuccess(const std::string& reply) {
    const auto information = openReply<UpdateInformationData>(reply);
    if (!information)
        return repeatOnFailure(&spashScreen::checkVersion)(reply);
    // Only the exact text of kUpToDate means that there is no update; any other message counts as
    // one. Maintenance is looked at only without an update.
    const bool hasUpdate = replyMessage(reply) != kUpToDate;
    if (!hasUpdate && information->underMaintainance)
        return navigator().ShowPopup(PopupName::UnderMaintainance);
    if (hasUpdate && information->updateType == "FORCE")
        return forceUpdateCanvas->setEnabled(true);
    // An optional update does not stop the start: its canvas is enabled and the sign-in goes on,
    // whereas a forced one has returned above.
    if (hasUpdate)
        liteUpdateCanvas->setEnabled(true);
    signInOrAsk();
}

void spashScreen::signInOrAsk() {
    if (GameData::Token().empty()) {
        start(leadOn(ScreenName::LoginScreenScreen));
        start(turnSpinner());
    } else {
        start(waitForPushToken());
    }
}

Routine spashScreen::waitForPushToken() {
    float waited = 0;
    // Ends with the token or once more than five seconds are counted. The login follows in both
    // cases, and the branches after the loop only log.
    while (!Modules::isFCMTokenGet && waited <= kPushTokenTimeout) {
        co_await nextFrame();
        waited += Time::delta();
    }
    if (!Modules::isFCMTokenGet)
        Log::warning("Timeout waiting for FCM Token.");
    else if (NotificationManager::GetFCMToken().empty())
        Log::error("FCM Token is null or empty.");
    autoLogin();
}

// The flag is read at each call, so a repeated login also sends a push token that arrived after
// the first try.
void spashScreen::autoLogin() {
    api().AutoLogin(Modules::isFCMTokenGet ? LoginData::withPushToken() : LoginData(),
                    {this, &spashScreen::AutoLoginApiSuccess},
                    repeatOnFailure(&spashScreen::autoLogin));
}

void spashScreen::AutoLoginApiSuccess(const std::string& reply) {
    const auto data = openWalletReply(reply);
    if (!data)
        return repeatOnFailure(&spashScreen::autoLogin)(reply);
    storeWallet(*data);
    storeProfile(*data);
    HomeScreen::Instance->SetEnvinHome();
    PendingRuns::resend();
    // leadOn waits kRouteDelay before it changes the screen, so storeRotatedToken below is called
    // first.
    start(leadOn(Modules::isComeFromtheEventResultScreen ? ScreenName::EventScreen
                                                         : ScreenName::HomeScreenScreen));
    storeRotatedToken(*data);
}

// Binds the failure handler to one step, which is run again without a limit on tries. An expired
// session breaks the loop.
OnReply spashScreen::repeatOnFailure(Step step) {
    return {this, [this, step](const std::string& reply) {
                showFailure(reply);
                if (!isSessionExpired(reply)) // That popup leads to the login screen.
                    start(repeatAfterPopup(step));
            }};
}

Routine spashScreen::repeatAfterPopup(Step step) {
    co_await waitUntil([] { return !navigator().isShown(PopupName::GlobalErrorPopup); });
    (this->*step)();
}

Routine spashScreen::leadOn(ScreenName screen) {
    co_await waitSeconds(kRouteDelay);
    navigator().ChangeScreen(screen);
}

Routine spashScreen::fillBar() {
    // A full bar is 1, so 0.4 seconds fill it to 0.4 and anything past one second is held at 1.
    for (co_await nextFrame(); loading; co_await nextFrame()) {
        maxtime += Time::delta();
        fillImage->fillAmount = std::min(maxtime, 1.f);
    }
}

Routine spashScreen::turnSpinner() {
    // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02
    // seconds turns the image by 1.8 degrees.
    for (; loading; co_await nextFrame())
        Loading_img->rotate({0, 0, kSpinnerDegreesPerSecond * Time::delta()});
}
