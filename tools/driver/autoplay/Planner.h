#pragma once

#include "tools/driver/autoplay/Forecast.h"

#include <unordered_map>

/// Searches a Forecast for moves that get the hero through.
class Planner {
public:
    using Move = Forecast::Move;
    static constexpr int kFramesPerTurn = 3;

    /// `lag` is how many frames of the game's rate a frame lasts now: a longer frame means a
    /// later next turn, and a move that takes effect later.
    Planner(const Forecast& forecast, int lag) : forecast_(forecast), spareFrames_(spareFor(lag)) {}

    /// The move to make now: `wish` if that is safe, and otherwise none until one is nearly due.
    Move choose(Move wish);

private:
    using Pose = Forecast::Pose;

    /// Whether the hero can get through after making the move and then nothing for some turns.
    static int spareFor(int lag);
    bool isSafe(const Pose& pose, Move move, int idleFrames);
    bool hasWayOut(const Pose& pose);
    int framesUntilCrash(Move move) const;

    const Forecast& forecast_;
    const int spareFrames_; ///< How long a wait must stay safe.
    std::unordered_map<std::uint64_t, bool> known_;
};
