/*
 * Subscribes to events of the match server and carries each to the code that handles it. A payload
 * first passes isOfUse, which looks for the members listed in kNeeds, then read, which converts it
 * to the handler's record; tell then calls the page if it is live. Free functions take the events
 * whose receiver depends on the payload or on the state of the game. Answers to the game's own
 * messages are checked the same way against kAnswerNeeds. Registering needs an open client, as
 * subscribe silently does nothing without one.
 */
#include "engine/core/Strings.h"
#include "engine/net/socket/SocketIoClient.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/MultiPlayer/Entry/ChallangeNotification.h"
#include "game/Scripts/MultiPlayer/Matchmaking.h"
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"
#include "game/Scripts/MultiPlayer/SocketController.h"

using engine::Json;

namespace {

/// Null outside the page's scene, and for the match manager in a run that is no match.
template <class Page>
Page* livePage() {
    // Both tests are needed: there may be no instance, or one that is not live.
    return Page::instance && Page::instance->isLive() ? Page::instance.get() : nullptr;
}

// The page type is deduced from the member pointer, so callers name only the handler. Without a
// live page the message is dropped, not kept for later.
template <class Page, class... Args>
void tell(void (Page::*handler)(const Args&...), const Args&... args) {
    if (Page* page = livePage<Page>())
        (page->*handler)(args...);
}

void onGameCompleted(const GameCompleteResponse& response) {
    // One event serves two pages: without ranks it goes to matchmaking, and with two entries, say,
    // to the manager of the run.
    if (response.data.rank.empty())
        tell(&Matchmaking::OnGameCompleted, response);
    else
        tell(&MultiplayerGameManager::OnGameCompleted, response);
}

/// Kept for the run scene, which may not be up yet. An abort that names no room is for the one
/// being joined.
void onGameAborted(const GameStartResponse& response) {
    // The first room is the table and the second its number, which stays 0 if the payload leaves
    // it out.
    const int room = response.data.room.room;
    // A live manager handles the abort at once; otherwise only a room number is stored, and only
    // in a multiplayer game. If the payload names room 0 and the current roomCode is 512, then 512
    // is stored.
    if (auto* manager = livePage<MultiplayerGameManager>())
        manager->OnGameAborted(response);
    else if (Modules::isMultiPlayer)
        MultiplayerGameManager::abortedRoom = room != 0 ? room : SocketController::room().roomCode;
}

void onInvitation(const ChallangeInvite& invite) {
    // An invitation that arrives during a run is dropped and not shown afterwards.
    if (Modules::isPlaying)
        return;
    tell(&ChallangeNotification::SetMessage, invite);
    ChallangeNotification::ShowWhenPossible();
}

/// Members that an event must carry to be of use, as "data/rank" for one inside another.
const std::map<SocketEvents, std::vector<std::string_view>> kNeeds = {
    {SocketEvents::remaining_time_mm, {"remaining_time"}},
    {SocketEvents::playerJoinedRoom, {"room", "name"}},
    {SocketEvents::loadAssets, {"data/room/gameType", "data/room/users"}},
    {SocketEvents::challengeStatus, {"message"}},
    {SocketEvents::remaining_time, {"remaining_time"}},
    {SocketEvents::waitingTimer, {"waiting_time"}},
    {SocketEvents::scoreUpdated, {"data/users"}},
    {SocketEvents::challengeInvitation, {"roomCode", "opp_id"}},
};

/// What an answer that says yes must carry.
const std::map<SocketEmits, std::vector<std::string_view>> kAnswerNeeds = {
    {SocketEmits::joinPublic, {"data/room", "data/table/gameType", "data/table/users"}},
    {SocketEmits::privateChallenge, {"data/room", "data/table/gameType", "data/table/users"}},
    {SocketEmits::onRun, {"data/users"}},
};

// Walks down one name at a time: for data/room/users it looks up data, then room within it, then
// users. A missing step gives false, and so does a null at the end, but a zero, an empty text or
// an empty list counts as present.
bool carries(const Json& payload, std::string_view path) {
    const Json* value = &payload;
    for (const std::string_view name : engine::split(path, '/')) {
        value = value->find(name);
        if (!value)
            return false;
    }
    return !value->isNull();
}

template <class Name>
bool carriesAll(const std::map<Name, std::vector<std::string_view>>& table, Name name,
                const Json& payload) {
    // A name without an entry has no needed members: gameStarted passes with an empty object,
    // while an array or a null still fails. The object test comes before any member is looked up.
    const auto needs = table.find(name);
    return payload.isObject() &&
           (needs == table.end() ||
            std::ranges::all_of(needs->second, [&](auto path) { return carries(payload, path); }));
}

} // namespace

/// A game that has ended without a ranking found no match: missing lists read as empty ones.
bool SocketController::isOfUse(SocketEvents name, const Json& payload) {
    return carriesAll(kNeeds, name, payload);
}

// The status is not looked at here; readAnswer calls this only when it is not 0.
bool SocketController::isOfUse(SocketEmits name, const Json& answer) {
    return carriesAll(kAnswerNeeds, name, answer);
}

void SocketController::subscribe(SocketEvents name, Handler handler) {
    if (instance->SocketManager)
        instance->SocketManager->on(nameOf(name), std::move(handler));
}

template <class T>
void SocketController::RegisterSocketEvent(SocketEvents name, void (*handler)(const T&)) {
    // The closure outlives this call, so it holds copies of the name and the handler. A payload
    // that lacks a needed member is dropped without a log line, while one that does not fit the
    // record is logged by read.
    subscribe(name, [name, handler](const Json& payload) {
        if (const auto record = isOfUse(name, payload) ? read<T>(payload) : std::nullopt)
            handler(*record);
    });
}

template <class Page, class T>
void SocketController::route(SocketEvents name, void (Page::*handler)(const T&)) {
    // Differs from RegisterSocketEvent in its receiver: tell looks the page up when the event
    // arrives, so pages may come and go after the subscription.
    subscribe(name, [name, handler](const Json& payload) {
        if (const auto record = isOfUse(name, payload) ? read<T>(payload) : std::nullopt)
            tell(handler, *record);
    });
}

/// The handlers stay with the client through its reconnections.
void SocketController::RegisterSocketEvents() {
    using enum SocketEvents;
    // The connection handlers ignore their payload, so they are subscribed directly, without the
    // check that drops whatever is not an object.
    subscribe(connect, [](const Json&) { onConnect(); });
    // An attempt to reconnect counts as a loss too, and isConnected stays false until connect
    // arrives.
    for (const SocketEvents name : {disconnect, error, reconnecting})
        subscribe(name, [](const Json&) { onConnectionLost(); });
    subscribe(reconnect_failed, [](const Json&) { onReconnectFailed(); });

    // The record type follows from each handler's parameter, so a changed signature on a page
    // changes what the payload is read into.
    route(remaining_time_mm, &Matchmaking::OnMMTimerRecieved);
    route(playerJoinedRoom, &Matchmaking::OnPlayerJoined);
    route(loadAssets, &Matchmaking::OnGameStartRecieved);
    route(challengeStatus, &Matchmaking::OnChallangeStatus);
    route(gameStarted, &MultiplayerGameManager::OnGameStarted);
    route(remaining_time, &MultiplayerGameManager::OnGameTimerRecieved);
    route(waitingTimer, &MultiplayerGameManager::OnWaitingTimeRecived);
    route(scoreUpdated, &MultiplayerGameManager::OnScoreUpdated);
    RegisterSocketEvent(gameAborted, onGameAborted);
    RegisterSocketEvent(gameCompleted, onGameCompleted);
    RegisterSocketEvent(challengeInvitation, onInvitation);
}

void SocketController::UnRegisterSocketEvents() {
    // This runs through the whole enumeration and so removes the connection events too; afterwards
    // the client no longer reports a connect or a loss.
    for (const engine::Enumerator& event : enumeratorsOf(SocketEvents()))
        UnRegisterSocketEvent(SocketEvents(event.value));
}

void SocketController::UnRegisterSocketEvent(SocketEvents name) {
    if (instance->SocketManager)
        instance->SocketManager->off(nameOf(name));
}

/// The server takes a lost connection for leaving, so no page may go on waiting for it.
void SocketController::onConnectionLost() {
    // Cleared first, so the pages called below already see the connection as lost.
    isConnected = false;
    MatchRequestPopup::hideWaitingOverlays();
    // The loss may come during matchmaking or during a run, so both are told, and tell skips a
    // page that is not live.
    tell(&Matchmaking::OnConnectionLost);
    tell(&MultiplayerGameManager::Abort);
}
