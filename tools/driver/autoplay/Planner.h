#pragma once

#include "tools/driver/autoplay/Forecast.h"

#include <unordered_map>

/// Searches a Forecast for moves that get the hero through.
class Planner {
public:
    using Move = Forecast::Move;
    static constexpr int kFramesPerTurn = 3;

    explicit Planner(const Forecast& forecast) : forecast_(forecast) {}

    /// The move to make now: `wish` if that is safe, and otherwise none until one is nearly due.
    Move choose(Move wish);

private:
    using Pose = Forecast::Pose;

    /// Whether the hero can get through after making the move and then nothing for some turns.
    bool isSafe(const Pose& pose, Move move, int idleTurns);
    bool hasWayOut(const Pose& pose);
    int framesUntilCrash(Move move) const;

    const Forecast& forecast_;
    std::unordered_map<std::uint64_t, bool> known_;
};
