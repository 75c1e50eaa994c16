#pragma once

#include "server/core/Json.h"

#include <vector>

namespace server {

class Peer;

/// One room of the relay. Its first player is the master.
struct Room {
    std::string version, name;
    int maxPlayers = 2;
    bool isOpen = true;
    bool isUnnamed = false; ///< Its name was chosen by the relay, for a random search.
    std::vector<Peer*> players;

    bool canTake() const { return isOpen && int(players.size()) < maxPlayers; }
    Peer* master() const { return players.empty() ? nullptr : players.front(); }

    /// {"name", "players", "max", "open"}
    Json listing() const;
    /// What a player hears of the room: its listing, and whether that player is its master.
    Json stateFor(const Peer* peer) const;
    /// Tells each player but `except` how the room stands now.
    void tellState(std::string_view event, const Peer* except = nullptr) const;
    void tell(std::string_view event, const Json& argument, const Peer* except = nullptr) const;
};

} // namespace server
