/*
 * Runs one match from the ready message to its result, abort or early exit. onStart tells the
 * server that this player is ready, OnGameStarted answers with the countdown, and the countdown's
 * end starts both the run and the repeated score reports. Server messages then update the scores,
 * lives and clock. isOver_ is the shared guard: the first of OnGameCompleted and Abort sets it,
 * and later endings do nothing.
 */
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"

#include "engine/animation/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "game/Scripts/MultiPlayer/Race/MPResultScreen.h"
#include "game/Scripts/MultiPlayer/SocketController.h"

namespace {

constexpr float kCountSeconds = 1;
constexpr float kGoSeconds = 0.5f;
constexpr float kCountPopSeconds = 0.3f;
constexpr float kScorePeriod = 0.5f;
constexpr int kUrgentSeconds = 10;
constexpr int kSecondsPerMinute = 60;
constexpr Color kUrgentClock{1, 0, 0, 1};
constexpr Color kCalmClock{4 / 255.f, 55 / 255.f, 112 / 255.f, 1};

LeaveRequest leaveRequest() {
    return {SocketController::room().roomCode, "false"};
}

} // namespace

COMPONENT(MultiplayerGameManager, Component) {
    REQUIRED(MyName, OppoName, MyScore, OppoScore, Timer, MyProfilePic, OppoProfilePic,
             defaultSprite, AskExit, WaitScreen, waitingOppoScreen, waitingTimeScreen, waitingTimer,
             countSound, goSound);
    FIELDS(startColor, endColor, speed);
    HANDLERS(PauseMatch, NoLeaveMatch, LeaveMatch);
}

void MultiplayerGameManager::onCreate() {
    instance = this;
    // Outside a match the manager counts as over from the beginning, so OnGameStarted, Abort,
    // OnGameCompleted and onDestroy all return without doing anything.
    isOver_ = !Modules::isMultiPlayer;
    waitingOppoScreen->setActive(true);
}

void MultiplayerGameManager::onStart() {
    if (!Modules::isMultiPlayer)
        return object().setActive(false);
    fillPanel();
    PageMainGame::Instance->containUIMenu->setActive(false);
    // The exchange empties abortedRoom whether or not it matches. An abort noted for another room
    // is thus used up without ending this match, and an empty value never equals a room code.
    if (std::exchange(abortedRoom, std::nullopt) == SocketController::room().roomCode)
        return Abort();
    SocketController::Emit(SocketEmits::playerReadyState,
                           ReadyRequest{Modules::userID, SocketController::room().roomCode});
    // Without a connection no start message would arrive, and the player would be left on the
    // waiting panel.
    if (!SocketController::isConnected)
        Abort();
}

void MultiplayerGameManager::fillPanel() {
    const ResponseData& room = SocketController::room();
    room.showPicture(*MyProfilePic, true, room.myUser.profilePic, defaultSprite);
    room.showPicture(*OppoProfilePic, false, room.oppoUser.profilePic, defaultSprite);
    MyName->setText(room.myUser.name);
    OppoName->setText(room.oppoUser.name);
    MyLife = room.myUser.life;
    OppoLife = room.oppoUser.life;
}

void MultiplayerGameManager::onFrame() {
    if (isblinking)
        BlinkText();
}

/// The pause menu's quit ends the scene, and the opponent should not race on alone.
void MultiplayerGameManager::onDestroy() {
    // After a result or an abort there is no match left to leave. The instance check covers a
    // teardown in which the socket controller has gone first.
    if (isOver_ || !SocketController::instance)
        return;
    SocketController::Emit(SocketEmits::leaveRoom, leaveRequest());
    Modules::isMultiPlayer = false;
}

void MultiplayerGameManager::OnGameStarted(const GameStartResponse&) {
    // The exchange lets only the first start message through. A repeated one would otherwise run a
    // second countdown and a second series of score reports.
    if (isOver_ || std::exchange(hasStarted_, true))
        return;
    countdown_ = start(countDown());
    MixPanelCoreEvents::TrackMultiplayerMatchStarted("PVp", "2", "Unknown");
}

// Three labels of one second and "GO" for half a second put the start of the run 3.5 seconds after
// the start message. The first score report follows half a second later, at 4 seconds.
Routine MultiplayerGameManager::countDown() {
    waitingOppoScreen->setActive(false);
    waitingTimeScreen->setActive(true);
    for (const char* label : {"3", "2", "1"}) {
        showCount(label, countSound);
        co_await waitSeconds(kCountSeconds);
    }
    showCount("GO", goSound);
    co_await waitSeconds(kGoSeconds);
    waitingTimeScreen->setActive(false);
    // The flag is set before CheckTapNow is called, so that the call finds it and the run can
    // begin without the player's tap.
    Modules::autoTapPlay = true;
    PageMainGame::Instance->CheckTapNow();
    invokeRepeating(&MultiplayerGameManager::SendScore, kScorePeriod, kScorePeriod);
}

void MultiplayerGameManager::showCount(std::string_view label, const Asset<Sound>& sound) {
    waitingTimer->setText(label);
    // The label grows from nothing to full size in 0.3 seconds, which is shorter than the half
    // second "GO" stays up, so each pop ends before its label goes.
    Tween::scale(this, waitingTimer, 1, kCountPopSeconds).from(0).ease(Ease::OutBack);
    Modules::PlayAudioClipFree(sound);
}

void MultiplayerGameManager::OnWaitingTimeRecived(const WaitingTimer& timer) {
    waitingTimer->format("{}", timer.waiting_time);
}

void MultiplayerGameManager::OnGameTimerRecieved(const GameTimer& timer) {
    const int left = timer.remaining_time;
    // The server's clock means the race is on, so it also clears a countdown panel that is still
    // up.
    waitingTimeScreen->setActive(false);
    // With 75 seconds left the clock reads 01:15 in the calm colour. From 10 down it turns red and
    // onFrame starts blinking it, and a later message with more time left calms it again.
    isblinking = left <= kUrgentSeconds;
    Timer->color = isblinking ? kUrgentClock : kCalmClock;
    Timer->format("{:02}:{:02}", left / kSecondsPerMinute, left % kSecondsPerMinute);
}

void MultiplayerGameManager::BlinkText() {
    // The remainder lies between -1 and 1, and its absolute value rises from 0 to 1 and falls back
    // every 2 / speed seconds. At speed 1, times 0.5, 1 and 1.5 give 0.5, 1 and 0.5.
    const auto swing = float(std::abs(std::remainder(Time::now() * speed, 2)));
    Timer->color = engine::mix(startColor, endColor, swing);
}

void MultiplayerGameManager::SendScore() {
    const ResponseData& room = SocketController::room();
    const RunReport report{.token = Modules::userID,
                           .noOfPlayers = room.table.noOfPlayers,
                           .roomFee = room.table.roomFee,
                           .winAmount = room.table.winAmount,
                           .points = roundToInt(Modules::scorePlayer),
                           .room = room.roomCode};
    // The acknowledgement carries the same data as a pushed score update, and OnRunUpdated passes
    // it to OnScoreUpdated.
    SocketController::EmitAcknowledgement<ScoreUpdatedResponse>(
        {this, &MultiplayerGameManager::OnRunUpdated}, SocketEmits::onRun, report);
}

void MultiplayerGameManager::OnScoreUpdated(const ScoreUpdatedResponse& response) {
    for (const User& user : response.data.users) {
        // Any id that isn't the player's own fills the opponent's side, so this relies on a room
        // of two. Only the player's own waitState moves the wait panel.
        const bool isOwn = user.id == Modules::userID;
        (isOwn ? MyScore : OppoScore)->format("{}", user.points);
        (isOwn ? MyLife : OppoLife) = user.life;
        if (isOwn)
            WaitScreen->setActive(user.waitState == 1);
    }
}

void MultiplayerGameManager::PauseMatch() {
    AskExit->setActive(true);
    // Time stays stopped until NoLeaveMatch, or a path through showResultScreen, sets the scale
    // back to 1.
    Time::setScale(0);
}

void MultiplayerGameManager::NoLeaveMatch() {
    AskExit->setActive(false);
    Time::setScale(1);
}

void MultiplayerGameManager::LeaveMatch() {
    // Closes the question and lets time run again before the answer comes. isOver_ stays false, so
    // a result that arrives after leaving is still accepted.
    NoLeaveMatch();
    SocketController::EmitAcknowledgement<LeaveRoom>({this, &MultiplayerGameManager::OnLeaveRoom},
                                                     SocketEmits::leaveRoom, leaveRequest());
}

/// Showing the screen again would wipe a result that has overtaken this answer.
void MultiplayerGameManager::OnLeaveRoom(const LeaveRoom&) {
    if (!isOver_)
        showResultScreen();
}

void MultiplayerGameManager::OnGameCompleted(const GameCompleteResponse& response) {
    if (std::exchange(isOver_, true))
        return;
    cancelInvoke(&MultiplayerGameManager::SendScore);
    showResultScreen();
    // The data goes in last, because showing the screen hides the win, lose and draw marks.
    MPResultScreen::instance->SetData(response.data.rank);
}

void MultiplayerGameManager::Abort() {
    if (std::exchange(isOver_, true))
        return;
    cancelInvoke(&MultiplayerGameManager::SendScore);
    stopRace();
    // Time stands still behind the popup, and its LoadHomescreen sets the scale back to 1.
    Time::setScale(0);
    navigator().ShowPopup(PopupName::MPGameAbort);
}

void MultiplayerGameManager::showResultScreen() {
    stopRace();
    // The match may end while PauseMatch holds time at 0.
    Time::setScale(1);
    navigator().ChangeScreen(ScreenName::MPResultScreen);
}

/// Closes whatever could start the run, or resume it, after the match.
void MultiplayerGameManager::stopRace() {
    // A countdown left running would set autoTapPlay and schedule SendScore again after the match
    // had ended.
    stop(countdown_);
    for (const Ref<Object> panel : {AskExit, WaitScreen, waitingOppoScreen, waitingTimeScreen})
        panel->setActive(false);
    CountDownPopup::Instance->cancel();
    PageMainGame::Instance->mesSaveMeBox->get<MessageSaveMe>()->close();
    navigator().HidePopup(PopupName::PauseMenu);
}
