/*
 * Plays a run by sending swipes. steer() counts down to the next turn, then either does the step
 * of the tutorial or lets a Planner choose a move from a Forecast of the hero. slideEnd_ carries
 * the end of the last slide from turn to turn, as the forecast asks how much of it is left.
 */
#include "tools/driver/autoplay/Autopilot.h"

#include "engine/physics/Physics.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "platform/desktop/Gestures.h"
#include "tools/driver/autoplay/Planner.h"

namespace {

using desktop::Direction;
using Move = HeroController::Move;

// The table is matched by position: Left, Right, Up and Down must follow None in that order.
void swipe(Move move) {
    constexpr std::array kDirections{Direction::left, Direction::right, Direction::up,
                                     Direction::down};
    if (move != Move::None)
        service<desktop::Gestures>().swipe(kDirections[size_t(move) - 1]);
}

/// The way to the best thing ahead at about the hero's height: any power-up, else the nearest coin.
Move towardPickups(const HeroController& hero) {
    // A power-up at z 50 and 5 to the side costs 55, a coin straight ahead at z 10 costs 1010, so
    // the power-up wins.
    constexpr float kCoinPenalty = 1000;
    const Vec3 feet = hero.object().position();
    const engine::Bounds ahead{{-8, feet.y - 1, 6}, {8, feet.y + 4, 60 * Modules::speedGame}};
    float bestCost = engine::Physics::kUnlimited, bestX = feet.x;
    engine::physics().overlapBox(ahead, engine::LayerMask::only(RunLayers::kItem),
                                 [&](Collider& each) {
                                     const auto item = each.object().get<ItemInformation>();
                                     if (!item || !item->meshShow || !item->isUpForGrabs())
                                         return;
                                     const Vec3 place = each.object().position();
                                     const float cost = place.z + std::abs(place.x - feet.x) +
                                                        (item->isCoin() ? kCoinPenalty : 0);
                                     if (cost < bestCost) {
                                         bestCost = cost;
                                         bestX = place.x;
                                     }
                                 });
    // Counted from the lane the hero is bound for. Were lanes 3 apart, a coin at x 3 and a hero
    // bound for lane -1 would give 1 + 1 = 2: right, one lane a turn.
    const int lanes = roundToInt(bestX / hero.moveLeftRight) - hero.numberLaneNew;
    return lanes == 0 ? Move::None : lanes < 0 ? Move::Left : Move::Right;
}

/// How many frames of the game's own rate the last frame lasted: one, unless the machine is too
/// busy to keep the rate and frames grow longer.
int framesInLastFrame() {
    return std::max(1, roundToInt(Time::realDelta() * Time::kFramesPerSecond));
}

} // namespace

void Autopilot::steer() {
    constexpr int kFramesPerLesson = Time::kFramesPerSecond;
    // The old value is compared while the new one is stored; the starting value lets the first
    // call through.
    if (std::exchange(lastFrame_, Time::frame()) == Time::frame())
        return;
    if (!Run::isPlaying() || Time::scale() == 0)
        return;
    // Turns are counted in time, not frames, so that slow frames do not make a slow player.
    const int lag = framesInLastFrame();
    wait_ -= lag;
    if (wait_ > 0)
        return;
    if (Run::isInTutorial()) {
        wait_ = kFramesPerLesson;
        doLesson();
    } else {
        wait_ = Planner::kFramesPerTurn;
        play(*Modules::mainCharacter->get<HeroController>(), lag);
    }
}

// Steps 0 to 3 are the swipes, step 4 is the double tap, and later steps get no gesture.
void Autopilot::doLesson() const {
    constexpr std::array kSwipes{Move::Left, Move::Right, Move::Up, Move::Down};
    if (Modules::stepGuide < std::ssize(kSwipes))
        swipe(kSwipes[size_t(Modules::stepGuide)]);
    else if (Modules::stepGuide == std::ssize(kSwipes))
        service<desktop::Gestures>().doubleTap();
}

void Autopilot::play(const HeroController& hero, int lag) {
    const Forecast forecast(hero, float(slideEnd_ - Time::now()));
    const Move move = Planner(forecast, lag).choose(towardPickups(hero));
    // Later turns pass on what is left of this, which goes negative once the slide is over.
    if (move == Move::Down)
        slideEnd_ = Time::now() + Forecast::kSlideSeconds;
    swipe(move);
}
