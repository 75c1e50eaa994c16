/*
 * Lets the autopilot play a run, and reports the hero's state. The command steers from inside the
 * condition that runUntil checks, so steering and the test for a crash stay in step. Running out
 * of time is the good ending; a crash becomes an error that names the chunk.
 */
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "tools/driver/Command.h"
#include "tools/driver/autoplay/Autopilot.h"

using engine::Json;

namespace {

// The chunk whose span along z covers the origin. A chunk 60 long at z = -20 does, as 20 <= 30,
// and the text gives the origin's place from the chunk's middle, here 20.
std::string chunkUnderHero() {
    const TerrainController& track = *TerrainController::instance;
    for (size_t i = 0; i < track.listShowTerrain.size(); ++i)
        if (const TerrainInformation& chunk = track.shownChunk(i);
            std::abs(chunk.z()) <= chunk.lengthTerrain / 2)
            return fmt::format("{} at z = {:.0f}", chunk.codeTerrain, -chunk.z());
    return "no chunk";
}

/// Fails when the hero crashes, and says where. Short calls in a row play as one long call.
const Command autoplayCommand("autoplay", [](Call call) {
    Autopilot& pilot = call.driver.pilot();
    // Steers first and tests second.
    const auto hasCrashed = [&] {
        pilot.steer();
        return Run::isOver();
    };
    const double start = Time::realNow();
    if (call.driver.runUntil(hasCrashed, call.arguments.take<double>())) {
        const Vec3 place = Modules::mainCharacter->position();
        throw engine::Error("the hero crashed after {:.2f} s on {}, x = {:.1f}, y = {:.1f}",
                            Time::realNow() - start, chunkUnderHero(), place.x, place.y);
    }
});

// Gives an empty value while there is no main character.
const StateMember heroMember("hero", [] {
    if (!Modules::mainCharacter)
        return Json();
    const HeroController& hero = *Modules::mainCharacter->get<HeroController>();
    const Vec3 place = hero.object().position();
    return Json::object({{"lane", hero.numberLaneOld},
                         {"x", place.x},
                         {"y", place.y},
                         {"status", std::string(nameOf(hero.statusHero))},
                         {"sliding", hero.isDown},
                         {"speed", Modules::speedGame},
                         {"on", chunkUnderHero()}});
});

} // namespace
