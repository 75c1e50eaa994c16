/*
 * Takes the player from a granted seat to the loading of the track. EnterRoom stores the room and
 * asks for the track's link, and the server's start message launches loadMatch, which waits for
 * that link. isInRoom_ and hasLink_ tell the callbacks whether they still concern the current
 * room, and closeRoom resets both. Failures end in a no-match message or on the hub.
 */
#include "game/Scripts/MultiPlayer/Matchmaking.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"

namespace {

// The pause between the start message and the rest of loadMatch.
constexpr float kSecondsBeforeLoading = 1;

} // namespace

COMPONENT(Matchmaking, UISystem::Screen) {
    REQUIRED(btnList, matchmakingScreen, opponentFoundScreen, noMatchFound, noMatchFoundText,
             loadText, prizeText, MM_MyName, OF_MyName, OF_OppoName, MM_MyProfilepic,
             OF_MyProfilepic, OF_OppoProfilepic, defaultSprite, listOfprofileImage, targetImage);
    FIELDS(changeInterval);
    HANDLERS(BackMatchMaking, CloseNoMatchFound, OnVsAnimationComplete);
}

void Matchmaking::onCreate() {
    Screen::onCreate();
    instance = this;
}

void Matchmaking::onStart() {
    for (const Ref<Button>& button : btnList)
        button->onClick.listen(AudioManager::Instance().get(), &AudioManager::ButtonClick);
}

/// A track that cannot be loaded puts the player back on the hub, and the opponent must not wait.
void Matchmaking::onFrame() {
    // The link is tested and not isInRoom_, which loadMatch has cleared before loading. leaveRoom
    // drops the link, so this runs once per failure.
    if (!hasLink_ || navigator().currentScreenName != ScreenName::HomeScreenScreen)
        return;
    leaveRoom({});
    Modules::isMultiPlayer = false;
}

void Matchmaking::EnterRoom(const JoinPublicData& data) {
    // Ends the loading of an earlier room and forgets its link before the new room's state is set.
    closeRoom();
    isInRoom_ = Modules::isMultiPlayer = true;
    SocketController::room().roomCode = data.room;
    SocketController::room().table = data.table;
    navigator().HideAllPopups();
    // Must follow the storing of code and table, as it reads both.
    fetchLink();
    if (data.position == 0)
        ShowMatchmaking(data);
    else
        ShowOpponentfound(data);
}

void Matchmaking::fetchLink() {
    const ResponseData& room = SocketController::room();
    // The room code is captured by copy, so a reply that arrives after the player has moved from
    // one room to another no longer matches and is dropped. Success and failure share this
    // handler, since onLink judges by the payload.
    const Trevanto::OnReply onReply{this, [this, code = room.roomCode](const std::string& reply) {
                                        if (isInRoom_ && code == SocketController::room().roomCode)
                                            onLink(reply);
                                    }};
    Trevanto::api().UpdateAssetBundleLink({room.table.gameType}, onReply, onReply);
}

void Matchmaking::onLink(const std::string& reply) {
    // Setting this releases loadMatch from its wait. Without a payload the room is left instead,
    // which also stops that routine.
    hasLink_ = Trevanto::openPayload(reply).has_value();
    if (hasLink_)
        return HomeScreen::Instance->OnsuccessGetLink(reply);
    leaveRoom({});
    showNoMatch(LocalizationManager::FindKeyEntry("Match/No track"));
}

void Matchmaking::OnChallangeStatus(const ChallangeStatus& status) {
    if (isInRoom_ || isActive)
        showNoMatch(status.message);
}

void Matchmaking::OnGameCompleted(const GameCompleteResponse&) {
    // In a private match the end means that the friend declined, in a public one that nobody was
    // found.
    const bool isChallenge = SelectGameMode::gameMode == GameMode::Private;
    if (isActive)
        showNoMatch(
            LocalizationManager::FindKeyEntry(isChallenge ? "Match/Denied" : "Match/No match"));
}

void Matchmaking::OnConnectionLost() {
    if (isInRoom_)
        showNoMatch(LocalizationManager::FindKeyEntry("Match/Connection lost"));
}

void Matchmaking::OnGameStartRecieved(const GameStartResponse& response) {
    // A repeated start message restarts the loading rather than running it twice.
    stop(loading_);
    if (isInRoom_)
        loading_ = start(loadMatch(response.data.room));
}

// The table is taken by value, so the routine owns it across its waits, whatever becomes of the
// response.
Routine Matchmaking::loadMatch(::Table table) {
    co_await waitSeconds(kSecondsBeforeLoading);
    // This wait has no limit of its own. If the link fails, closeRoom stops the routine.
    co_await waitUntil([this] { return hasLink_; });
    for (const User& user : table.users)
        SocketController::room().seatOf(user) = user;
    const auto environment = engine::enumNamed<Environment>(table.gameType);
    if (!environment)
        co_return;
    isInRoom_ = false; // From here on the run scene answers for the match.
    Modules::IsEvent = "0";
    EnvironmentManager::Instance->changeEnvironment(*environment);
    navigator().ChangeScreen(ScreenName::LoadingScreen);
}

void Matchmaking::closeRoom() {
    isInRoom_ = hasLink_ = false;
    stop(loading_);
}

void Matchmaking::leaveRoom(const Callback<const LeaveRoom&>& onLeft) {
    closeRoom();
    // The code is still there to send, as closeRoom resets only this screen's own state.
    SocketController::EmitAcknowledgement(onLeft, SocketEmits::leaveRoom,
                                          LeaveRequest{SocketController::room().roomCode, "true"});
}

void Matchmaking::BackMatchMaking() {
    leaveRoom({this, &Matchmaking::OnLeaveRoom});
    // With a connection, OnLeaveRoom takes the player home once the server has confirmed. Without
    // one, no confirmation can be awaited.
    if (!SocketController::isConnected)
        goHome();
}

void Matchmaking::OnLeaveRoom(const LeaveRoom&) {
    // The confirmation may come late, when the player has left this screen or entered another
    // room, and must not pull them out of it.
    if (isActive && !isInRoom_)
        goHome();
}

void Matchmaking::CloseNoMatchFound() {
    noMatchFound->setActive(false);
    goHome();
}

void Matchmaking::goHome() {
    // Cleared here so that each way home through this method ends the multiplayer state.
    Modules::isMultiPlayer = false;
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}
