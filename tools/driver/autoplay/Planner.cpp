#include "tools/driver/autoplay/Planner.h"

namespace {

using Move = Planner::Move;

constexpr std::array kActions{Move::Left, Move::Right, Move::Up, Move::Down};
constexpr std::array kMoves{Move::None, Move::Left, Move::Right, Move::Up, Move::Down};
/// A move is made this long before it would be too late, as a player would.
constexpr int kSpareTurns = 4;
constexpr int kSpareFrames = kSpareTurns * Planner::kFramesPerTurn;

/// Poses that differ by less than a turn's worth count as one.
std::uint64_t keyOf(const Forecast::Pose& pose) {
    constexpr float kTurnsPerSecond = float(Time::kFramesPerSecond) / Planner::kFramesPerTurn;
    std::uint64_t key = 0;
    for (const float part : {float(pose.frame), float(pose.lane),
                             float(pose.frame < pose.firstJumpFrame ? -1 : int(pose.phase)),
                             pose.place.x, pose.place.y * 2, pose.fallSpeed / 8,
                             std::clamp(pose.hangLeft, 0.0f, 1.0f) * kTurnsPerSecond,
                             std::max(pose.slideLeft, 0.0f) * kTurnsPerSecond})
        key = key << 8 | std::uint8_t(roundToInt(part));
    return key;
}

} // namespace

/// A wait must hold until the next turn has come and its move has had a frame to act.
int Planner::spareFor(int lag) {
    return std::max(kSpareFrames, 2 * lag + Planner::kFramesPerTurn);
}

Move Planner::choose(Move wish) {
    const Pose& now = forecast_.now();
    if (wish != Move::None && isSafe(now, wish, 3 * spareFrames_))
        return wish;
    if (isSafe(now, Move::None, spareFrames_))
        return Move::None;
    // Of the moves that work, the one after which the hero can rest longest. Waiting comes last:
    // it is nearly too late, and a wait that still works now need not work next turn.
    std::optional<Move> best;
    for (const Move move : kActions)
        if (isSafe(now, move, kFramesPerTurn) &&
            (!best || framesUntilCrash(move) > framesUntilCrash(*best)))
            best = move;
    if (!best && isSafe(now, Move::None, kFramesPerTurn))
        best = Move::None;
    return best.value_or(
        std::ranges::max(kMoves, {}, [&](Move move) { return framesUntilCrash(move); }));
}

bool Planner::isSafe(const Pose& pose, Move move, int idleFrames) {
    std::optional<Pose> next = forecast_.after(pose, move);
    for (int frame = 0; next && frame < idleFrames; ++frame)
        if (!forecast_.advance(*next))
            return false;
    return next && hasWayOut(*next);
}

bool Planner::hasWayOut(const Pose& pose) {
    if (pose.frame >= Forecast::kFrames)
        return true;
    const std::uint64_t key = keyOf(pose);
    if (const auto found = known_.find(key); found != known_.end())
        return found->second;
    const bool isOpen =
        std::ranges::any_of(kMoves, [&](Move move) { return isSafe(pose, move, kFramesPerTurn); });
    return known_[key] = isOpen;
}

int Planner::framesUntilCrash(Move move) const {
    std::optional<Pose> pose = forecast_.after(forecast_.now(), move);
    while (pose && pose->frame < Forecast::kFrames && forecast_.advance(*pose)) {
    }
    return pose ? pose->frame : -1;
}
