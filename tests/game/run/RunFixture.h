#pragma once

#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/View/Environments/Environment.h"
#include "tests/game/GameTest.h"

/// A run on the empty track of tests/content/track.xml, under the rules of some environment.
class RunFixture : public GameTest {
protected:
    /// Returns once the hero is running, with the tutorial left out.
    void begin(Environment environment = Environment::Forest);

    /// Makes Track.`id` the next chunk, and runs until its middle is `seconds` away.
    Object& approach(std::string_view id, float seconds);
    /// The same with a chunk of the bundle that --run opened.
    Object& approachChunk(std::string_view code, float seconds);
    /// Runs frames until the condition holds, and returns the seconds that took. Fails after a
    /// minute.
    float secondsUntil(const std::function<bool()>& condition);
    /// The free revive, if the hero has crashed.
    static void revive();
    /// Autoplays with no board to take a crash, and returns whether the hero lasts that long.
    bool survives(double seconds);

    static HeroController& hero() { return *Modules::mainCharacter->get<HeroController>(); }
    static Vec3 place() { return Modules::mainCharacter->position(); }
    static TerrainController& track() { return *TerrainController::instance; }
    static bool isRunning() {
        return Run::isPlaying() && hero().doneJumpHero && !hero().checkFalling;
    }

private:
    Object& bringUp(Object& chunkTemplate, float seconds);

    engine::Library* bundle_ = nullptr;
};
