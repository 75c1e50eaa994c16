/*
 * Ties the room service's callbacks to the boxes of the scene and keeps Modules::listNamePlayer
 * alike on both sides. A guest that joins sends its name to the master with AskJoinRoom; the
 * master appends it and sends the whole list back with SendJoinRoom, and each side then refreshes
 * its room box. Requests come from the finder or from the network box, so each outcome first asks
 * the finder whether the request was its own.
 */
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageFindOpponent.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageRoom.h"
#include "game/Scripts/MultiPlayer/Rooms/RoomTexts.h"
#include "game/Scripts/MultiPlayer/Rooms/RunEffectViewEnemy.h"
#include "platform/Rooms.h"

COMPONENT(NetworkMagnager, Component) {
    REQUIRED(messageFindBox, messageRoomBox, messageNetworkBox, tranSyncServer, tranSyncClient,
             imageShowLive, cameraRender);
}

Ref<NetworkMagnager> NetworkMagnager::find() {
    // Gives an empty reference when no manager is registered, so a caller that cannot be sure of
    // one must test it.
    return Modules::networkManager ? Modules::networkManager->get<NetworkMagnager>()
                                   : Ref<NetworkMagnager>();
}

platform::Rooms& NetworkMagnager::rooms() {
    return service<platform::Rooms>();
}

platform::Rooms& NetworkMagnager::connectedRooms() {
    platform::Rooms& service = rooms();
    // Asking again while connected starts no second connection.
    if (!service.isConnected())
        service.connect(std::string(kVersion));
    return service;
}

void NetworkMagnager::onCreate() {
    Modules::networkManager = object();
    // The service may be absent; then no callback is set.
    if (world().findService<platform::Rooms>())
        listen();
}

void NetworkMagnager::onDestroy() {
    if (world().findService<platform::Rooms>())
        CancelRoom(); // Nobody would be left to play in it.
}

void NetworkMagnager::listen() {
    platform::Rooms& service = rooms();
    service.onCreatedRoom = {this, &NetworkMagnager::OnCreatedRoom};
    service.onJoinedRoom = {this, &NetworkMagnager::OnJoinedRoom};
    service.onLeftRoom = {this, &NetworkMagnager::OnLeftRoom};
    service.onPlayerLeft = {this, &NetworkMagnager::OnPlayerLeftRoom};
    service.onDisconnected = {this, &NetworkMagnager::OnDisconnected};
    service.onRandomJoinFailed = {this, &NetworkMagnager::OnRandomJoinFailed};
    // Both failures share one handler and differ in their text alone.
    service.onCreateFailed = {this, [this] { requestFailed(RoomTexts::roomNameTaken); }};
    service.onJoinFailed = {this, [this] { requestFailed(RoomTexts::roomRaceStarted); }};
    service.onCall = {this, &NetworkMagnager::receiveCall};
    service.onSpawned = {this, &NetworkMagnager::OnSpawned};
    service.onStream = {this, &NetworkMagnager::OnStream};
}

/// A closed finder's own room is left as soon as it is joined, which comes next.
void NetworkMagnager::OnCreatedRoom() {
    // The request is looked at here but not taken, because OnJoinedRoom must still learn whose
    // room it is.
    const MessageFindOpponent& finder = *messageFindBox->get<MessageFindOpponent>();
    if (!finder.ownsRequest() || !finder.isClose)
        Modules::listNamePlayer = {Modules::namePlayOnline};
}

void NetworkMagnager::OnJoinedRoom() {
    MessageFindOpponent& finder = *messageFindBox->get<MessageFindOpponent>();
    // Taken before the early return, so that a closed finder's request is settled too.
    const bool isFinders = finder.takeOwnRequest();
    if (isFinders && finder.isClose)
        return (void)rooms().leaveRoom();
    // The master's own name is already in the list from OnCreatedRoom; a guest has to announce
    // itself.
    if (!rooms().isMaster())
        rooms().call("AskJoinRoom", platform::RoomTarget::Master, Modules::namePlayOnline);
    if (!isFinders)
        openBox(messageRoomBox);
    // A guest whose list is still empty sees the waiting state here, until SendJoinRoom brings the
    // names.
    updateRoomBox();
}

void NetworkMagnager::OnRandomJoinFailed() {
    MessageFindOpponent& finder = *messageFindBox->get<MessageFindOpponent>();
    if (finder.ownsRequest())
        finder.OnRandomJoinFailed();
    else
        requestFailed(RoomTexts::roomNoneFound);
}

void NetworkMagnager::requestFailed(const ClassicText& message) {
    // Taking the request also settles it for the finder, which then shows no message here.
    if (!messageFindBox->get<MessageFindOpponent>()->takeOwnRequest())
        messageNetworkBox->get<MessageNetwork>()->ShowQuickMessage(message.now(), 1);
}

void NetworkMagnager::AskJoinRoom(const std::string& name) {
    if (!rooms().isMaster())
        return;
    Modules::listNamePlayer.push_back(name);
    // The whole list goes out, not just the new name, so the guest gets the same order: "Ann" in
    // the list and "Ben" joining sends "Ann;Ben".
    rooms().call("SendJoinRoom", platform::RoomTarget::Others,
                 ImportDataArray(Modules::listNamePlayer, ";"));
    updateRoomBox();
}

void NetworkMagnager::SendJoinRoom(const std::string& names) {
    Modules::listNamePlayer = ExportDataArray(names, ";");
    updateRoomBox();
}

void NetworkMagnager::KickPlayer() {
    // Entry 1 is the guest, as the master is entry 0; the size test keeps the index in range when
    // nobody has joined.
    if (rooms().isMaster() && Modules::listNamePlayer.size() >= 2)
        rooms().call("SendKickPlayer", platform::RoomTarget::Others, Modules::listNamePlayer[1]);
}

void NetworkMagnager::SendKickPlayer(const std::string& name) {
    // The kicked player leaves by itself: the call goes to the others in the room, and the one
    // whose own name matches acts on it.
    if (name == Modules::namePlayOnline)
        rooms().leaveRoom();
}

void NetworkMagnager::CancelRoom() {
    if (rooms().isInRoom())
        rooms().leaveRoom();
}

void NetworkMagnager::DisconectNetwork() {
    rooms().disconnect();
}

void NetworkMagnager::updateRoomBox() {
    // An inactive box is skipped; it is brought up to date when OnJoinedRoom opens it.
    if (messageRoomBox->isActive())
        messageRoomBox->get<MessageRoom>()->UpdateStatus();
}

std::string NetworkMagnager::ImportDataArray(const std::vector<std::string>& listInput,
                                             std::string_view charSplit) {
    return engine::join(listInput, charSplit);
}

// Undoes ImportDataArray for a separator of one character that occurs in no item; with a longer
// charSplit, each of its characters would split. "Ann;Ben" is cut at 3, giving "Ann", and the rest
// from 4 gives "Ben". Empty parts are kept, so "a;;b" gives three items and an empty input gives
// one empty string, not an empty list.
std::vector<std::string> NetworkMagnager::ExportDataArray(std::string_view dataInput,
                                                          std::string_view charSplit) {
    std::vector<std::string> items;
    size_t begin = 0;
    for (size_t end; (end = dataInput.find_first_of(charSplit, begin)) != std::string_view::npos;
         begin = end + 1)
        items.emplace_back(dataInput.substr(begin, end - begin));
    items.emplace_back(dataInput.substr(begin));
    return items;
}
