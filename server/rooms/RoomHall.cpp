/*
 * Moves players between the lobby and rooms, keeping two records in step: the room pointer of a
 * player and the player list of a room. Whoever is in no room counts as being in the lobby. After
 * a move the lobby of that version gets the whole list of rooms again, not a difference.
 */
#include "server/core/Refusal.h"
#include "server/rooms/RoomRelay.h"

#include <fmt/format.h>

// How players go in and out of rooms, and what the lobby hears of it.

namespace server {

void RoomRelay::enter(Peer& peer, Room& room, bool isNew) {
    room.players.push_back(&peer);
    players_.at(&peer).room = &room;
    // Taken after the push, so the count includes the newcomer and the first one in finds itself
    // master.
    Json state = room.stateFor(&peer);
    state["created"] = isNew;
    peer.emit("joined", state);
    room.tellState("room", &peer);
    tellLobby(room.version);
}

void RoomRelay::leaveRoom(Peer& peer) {
    // Cleared first, so the final tellLobby already reaches this player as one of the lobby.
    Room* room = std::exchange(players_.at(&peer).room, nullptr);
    if (!room)
        return;
    std::erase(room->players, &peer);
    // Follows the erase, so a player left behind learns that it is master now.
    room->tellState("playerLeft");
    // Copied, as the room and its string may be destroyed before the lobby is told.
    const std::string version = room->version;
    if (room->players.empty())
        rooms_.remove_if([&](const Room& each) { return &each == room; });
    tellLobby(version);
}

Room* RoomRelay::roomNamed(const std::string& version, const std::string& name) {
    for (Room& room : rooms_)
        if (room.version == version && room.name == name)
            return &room;
    return nullptr;
}

Room* RoomRelay::waitingUnnamed(const std::string& version) {
    for (Room& room : rooms_)
        if (room.version == version && room.isUnnamed && room.canTake())
            return &room;
    return nullptr;
}

std::string RoomRelay::freshName() {
    std::string name;
    // Passes over names that players chose themselves: if someone made "Room1", the first call
    // gives "Room2".
    do
        name = fmt::format("Room{}", ++lastNumber_);
    while (std::ranges::any_of(rooms_, [&](const Room& room) { return room.name == name; }));
    return name;
}

void RoomRelay::tellLobby(const std::string& version) {
    Json list = Json::array();
    for (const Room& room : rooms_)
        if (room.version == version)
            list.push_back(room.listing());
    for (auto& [peer, player] : players_)
        if (!player.room && player.version == version)
            peer->emit("rooms", list);
}

RoomRelay::Player& RoomRelay::inLobby(Peer& peer) {
    Player& player = players_.at(&peer);
    require(!player.room, "You are in a room already.");
    return player;
}

Room& RoomRelay::roomOf(Peer& peer) {
    Room* room = players_.at(&peer).room;
    require(room != nullptr, "You are in no room.");
    return *room;
}

} // namespace server
