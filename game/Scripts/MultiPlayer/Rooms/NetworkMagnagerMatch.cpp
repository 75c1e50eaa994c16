#include "engine/render/Camera.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageFindOpponent.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/RunEffectViewEnemy.h"
#include "platform/Rooms.h"

// How a view match starts, with a stream object on each side, and how it ends.

namespace {

RunEffectViewEnemy* viewPanel() {
    const Ref<Object> panel = Modules::panelViewEnemy;
    return panel ? &*panel->get<RunEffectViewEnemy>() : nullptr;
}

} // namespace

/// Once: a second press before the start would leave a second stream object behind.
void NetworkMagnager::StartGame() {
    if (!rooms().isMaster() || !rooms().isInRoom() || syncWrite)
        return;
    rooms().closeRoom();
    syncWrite = spawnStream(tranSyncServer, true);
    rooms().call("SendSyncServer", platform::RoomTarget::Others, "");
}

void NetworkMagnager::SendSyncServer() {
    syncRead = takeStream(tranSyncServer);
    syncWrite = spawnStream(tranSyncClient, true);
    rooms().call("SendSyncClient", platform::RoomTarget::Master, "");
}

void NetworkMagnager::SendSyncClient() {
    if (!rooms().isMaster())
        return;
    syncRead = takeStream(tranSyncClient);
    rooms().call("SendStartGame", platform::RoomTarget::All, "");
}

/// Comes to both at once. Only a run that waits in its menu starts.
void NetworkMagnager::SendStartGame() {
    if (!rooms().isInRoom() || Modules::statusGame != StatusGame::menu || !PageMainGame::Instance)
        return;
    cameraRender->object().setActive(true);
    Modules::startViewOnline = true;
    setActiveIfPresent(Modules::panelViewEnemy, true);
    if (RunEffectViewEnemy* panel = viewPanel())
        panel->ResetView();
    PageMainGame::Instance->ClickPlayGame(false);
    for (const Ref<Object>& box : {messageFindBox, messageRoomBox, messageNetworkBox})
        box->setActive(false);
}

void NetworkMagnager::OnLeftRoom() {
    ResetRoom();
}

void NetworkMagnager::OnPlayerLeftRoom() {
    if (Modules::startViewOnline && viewPanel())
        viewPanel()->StartView(true);
    rooms().leaveRoom();
}

/// Ends the view without a verdict. A request of the finder's went with the connection.
void NetworkMagnager::OnDisconnected() {
    messageFindBox->get<MessageFindOpponent>()->takeOwnRequest();
    if (std::exchange(Modules::startViewOnline, false))
        ++Modules::failNow;
    ResetRoom();
}

/// A running view loses; one that was ended with no verdict, by a fall or a lost connection, goes.
void NetworkMagnager::endView() {
    RunEffectViewEnemy* panel = viewPanel();
    if (!panel || !panel->object().isActive())
        return;
    if (Modules::startViewOnline)
        panel->StartView(false);
    else if (!panel->statusRun)
        panel->object().setActive(false);
}

void NetworkMagnager::ResetRoom() {
    for (Ref<Object>* stream : {&syncWrite, &syncRead})
        if (const Ref<Object> gone = std::exchange(*stream, {}))
            gone->destroy();
    cameraRender->object().setActive(false);
    Modules::listNamePlayer.clear();
    endView();
    if (PageMainGame::Instance)
        PageMainGame::Instance->buttonPause->get<ButtonStatus>()->setStatus(true);
    messageFindBox->setActive(false);
    messageRoomBox->setActive(false);
}
