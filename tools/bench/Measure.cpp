/*
 * Measures one run from launch to its last sampled frame. The time to the first drawing is taken
 * before anything else happens, then the delay of a single swipe, and only after a stretch of
 * autoplay do the sampled frames begin, steered by an autopilot.
 */
#include "tools/bench/Measure.h"

#include "app/DirectRun.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "tools/bench/Figures.h"
#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/Autopilot.h"

using engine::Json;

namespace {

int framesFromSwipeToMove(Driver& driver) {
    const float before = Modules::mainCharacter->position().x;
    const auto start = Time::frame();
    driver.run("swipe left");
    // Any change of x counts as the move, so the hero must not be drifting sideways when the swipe
    // is made.
    driver.runUntil([&] { return Modules::mainCharacter->position().x != before; }, 1);
    return int(Time::frame() - start);
}

} // namespace

Json measureRun(Environment environment, int seconds, const Options& options) {
    const double launch = millisecondsOn(CLOCK_MONOTONIC);
    Driver driver(options);
    service<engine::Renderer>().drawUnseen();
    const double firstFrame = millisecondsOn(CLOCK_MONOTONIC) - launch;

    world().provide(std::make_shared<DirectRun>(environment));
    driver.run("until status play");
    const int swipeFrames = framesFromSwipeToMove(driver);
    driver.run("autoplay 20"); // Past the tutorial and its empty track.

    Autopilot pilot;
    Json figures = Figures::gather(driver, seconds, [&](int) {
        // Throwing drops the whole measurement, as frames after a crash would pass for a run's.
        if (Run::isOver())
            throw engine::Error("the hero crashed");
        // Set again before each frame, so that the run stays at top speed throughout.
        if (Run::isPlaying())
            Modules::speedGame = Modules::maxSpeedGame;
        pilot.steer();
    });
    figures.set("swipeFrames", swipeFrames);
    figures.set("firstFrameMs", firstFrame);
    return figures;
}
