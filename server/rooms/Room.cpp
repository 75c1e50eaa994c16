/*
 * Describes a room as JSON and sends events to its players. The state is built anew for each
 * recipient, because the master flag differs between them, while a plain event carries the same
 * argument to all it reaches.
 */
#include "server/rooms/Room.h"

#include "server/sockets/SocketService.h"

namespace server {

Json Room::listing() const {
    return {{"name", name}, {"players", players.size()}, {"max", maxPlayers}, {"open", isOpen}};
}

Json Room::stateFor(const Peer* peer) const {
    return {{"room", listing()}, {"master", peer == master()}};
}

void Room::tellState(std::string_view event, const Peer* except) const {
    for (Peer* player : players)
        if (player != except)
            player->emit(event, stateFor(player));
}

void Room::tell(std::string_view event, const Json& argument, const Peer* except) const {
    for (Peer* player : players)
        if (player != except)
            player->emit(event, argument);
}

} // namespace server
