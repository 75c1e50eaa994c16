#pragma once

#include "server/matches/Stakes.h"

namespace server {

class Peer;

/// A player in a match.
struct Seat {
    AccountId account;
    std::string name;
    std::string picture;
    Stakes::Id stake = 0;
    Peer* peer = nullptr; ///< Null once the connection is gone.
    std::int64_t points = 0;
    bool isReady = false;
    bool hasLeft = false;
};

/// Who plays a match and for what, and how that is written on the wire.
struct Table {
    static constexpr size_t kSeatCount = 2;

    bool isFull() const { return seats.size() == kSeatCount; }
    const Seat& opponentOf(const Seat& seat) const { return seats[&seat == &seats[0] ? 1 : 0]; }
    /// Who leaves loses, whatever the scores.
    Stakes::Result resultOf(const Seat& seat) const;

    Json record() const;
    Json users() const;
    Json ranking() const;
    /// As the invited player gets it.
    Json invitation() const;

    std::int64_t code = 0;
    Terms terms;
    std::string environment;
    AccountId invited; ///< Empty for a table that is open to anyone.
    DateTime created;
    std::vector<Seat> seats;
};

/// The frame around most answers and events.
Json succeeded(const char* message, Json data);

} // namespace server
