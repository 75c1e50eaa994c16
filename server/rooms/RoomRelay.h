#pragma once

#include "server/rooms/Room.h"
#include "server/sockets/SocketService.h"

#include <list>
#include <map>

namespace server {

/// The classic room mode's relay: rooms of two, each with a master, that pass remote calls and
/// streams between their players in the order they were sent. It knows no accounts: a player is
/// a connection, and a connection speaks only into its own room. See docs/rooms.md.
class RoomRelay final : public SocketService {
public:
    /// Refusals are worded with these phrases, in the language that each player's hello gives.
    explicit RoomRelay(const Json& phrases) : phrases_(phrases) {}

    void onConnect(Peer& peer, const std::string& authorization) override;
    void onEvent(Peer& peer, const SocketEvent& event) override;
    void onDisconnect(Peer& peer) override;

private:
    struct Player {
        std::string version, language;
        Room* room = nullptr;
    };
    struct Request;

    void hello(const Request& request);
    void create(const Request& request);
    void joinRandom(const Request& request);
    void join(const Request& request);
    void leave(const Request& request);
    void close(const Request& request);
    void call(const Request& request);
    void spawn(const Request& request);
    void stream(const Request& request);

    void enter(Peer& peer, Room& room, bool isNew = false);
    void leaveRoom(Peer& peer);
    Room* roomNamed(const std::string& version, const std::string& name);
    Room* waitingUnnamed(const std::string& version);
    std::string freshName();
    void tellLobby(const std::string& version);
    Player& inLobby(Peer& peer);
    Room& roomOf(Peer& peer);

    const Json& phrases_;
    std::map<Peer*, Player> players_;
    std::list<Room> rooms_; ///< The oldest first, which a random join prefers.
    int lastNumber_ = 0;
};

} // namespace server
