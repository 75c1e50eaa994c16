/*
 * Runs the presses of the network box. The room buttons check and store what was typed, then ask
 * the room service; a request that is refused at once shows a quick message here. A failure that
 * comes later arrives through NetworkMagnager::requestFailed, which uses the same
 * ShowQuickMessage. The tab buttons swap the two panels, and the ranking tab posts the own score
 * before it requests the list.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/RoomTexts.h"
#include "game/Scripts/OtherPage/Ranking/TopList.h"
#include "game/Scripts/OtherPage/ScoreServer.h"
#include "platform/Rooms.h"

// What the network box's buttons do.

namespace {

constexpr int kRoomSize = 2;
constexpr float kMessageSeconds = 1;

} // namespace

void MessageNetwork::ButtonCreateRoom() {
    // Kept in a variable, so that the room check below runs even when the player check fails.
    const bool hasPlayer = CheckAndSavePlay();
    if (!CheckAndSaveRoom() || !hasPlayer)
        return;
    if (!NetworkMagnager::rooms().createRoom(Modules::nameRoomOnline, kRoomSize))
        ShowQuickMessage(RoomTexts::roomNameTaken.now(), kMessageSeconds);
}

void MessageNetwork::ButtonJoinRandom() {
    if (CheckAndSavePlay() && !NetworkMagnager::rooms().joinRandom())
        ShowQuickMessage(RoomTexts::roomNoneFound.now(), kMessageSeconds);
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
    if (CheckAndSavePlay() && !NetworkMagnager::rooms().joinRoom(nameRoom))
        ShowQuickMessage(RoomTexts::roomRaceStarted.now(), kMessageSeconds);
}

void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
    // A hide still pending from an earlier message would cut this one short.
    cancelInvoke(&MessageNetwork::HideQuickMessage);
    quickMessageBox->setActive(true);
    showNote(textContentMessage, messageInput);
    invoke(&MessageNetwork::HideQuickMessage, timeHide);
}

/// A red hint still turns back, since the box's next opening takes its colour as the first.
void MessageNetwork::ButtonCloseBox() {
    cancelInvoke(&MessageNetwork::UpdateRooms);
    cancelInvoke(&MessageNetwork::HideQuickMessage);
    // Done at once, since the timed hide was just cancelled.
    HideQuickMessage();
    closeBox(object());
    Modules::playButtonSound();
}

void MessageNetwork::showTab(bool isNetwork) {
    panelNetwork->setActive(isNetwork);
    panelRanking->setActive(!isNetwork);
    // A toggle may be missing, but both panels must exist. showTab(false) shows the ranking panel
    // and sets NetworkTab off and RankingTab on.
    for (const auto& [tab, isOn] : {std::pair(NetworkTab, isNetwork), {RankingTab, !isNetwork}})
        if (tab)
            tab->isOn = isOn;
}

void MessageNetwork::ButtonNetwork() {
    showTab(true);
    Modules::playButtonSound();
}

void MessageNetwork::ButtonRanking() {
    showTab(false);
    listMultiPlayer->prepare();
    StartLoadRanking();
    Modules::playButtonSound();
}

/// The ranking is read once the counters are stored; until then the loading text stays.
void MessageNetwork::StartLoadRanking() {
    statusPost = false;
    // PostDataMultiplayer is the callback that requests the list and sets statusPost back to true.
    ScoreServer::postBestScore({this, &MessageNetwork::PostDataMultiplayer});
}

void MessageNetwork::PostDataMultiplayer() {
    statusPost = true;
    listMultiPlayer->request(ScoreServer::List::Multiplayer);
}
