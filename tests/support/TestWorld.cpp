/*
 * Builds a world for tests whose time moves only when a test runs frames. Content comes from a
 * chain of libraries: the fixtures stand in front of the game's pack, and each declaration is
 * packed into the test's folder and put in front of those. Spawning goes through the same path, by
 * way of a template.
 */
#include "tests/support/TestWorld.h"

#include "engine/scene/Time.h"
#include "tools/packer/Packer.h"

using namespace engine;

TestWorld::TestWorld(std::uint64_t seed) : world(clock, seed) {
    Library& game = world.provide(std::make_shared<Library>(installedDataFolder() / "game.pack"));
    world.provide(std::make_shared<Library>(installedDataFolder() / "fixtures.pack", &game));
}

void TestWorld::runFrames(int count) {
    constexpr double kFrame = 1.0 / Time::kFramesPerSecond;
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so that the frame already sees its own time.
        clock.advance(std::chrono::duration<double>(kFrame));
        world.runFrame(kFrame);
    }
}

void TestWorld::runSeconds(float seconds) {
    runFrames(roundToInt(seconds * Time::kFramesPerSecond));
}

Library& TestWorld::declare(std::string_view declarations) {
    // The counter gives each call its own archive, declared1.pack and then declared2.pack, so that
    // a later one does not overwrite a pack already in use.
    const std::string archive = fmt::format("declared{}.pack", ++declared_);
    packer::Sources sources;
    sources.addFolder(installedDataFolder() / "sources", "game.pack");
    sources.add("test.xml", archive, fmt::format("<content>{}</content>", declarations));
    sources.resolveConstants();
    const auto problems = packer::Packer(sources).pack(folder.path(), archive);
    if (!problems.empty())
        throw Error("{}", problems.front());
    return world.provide(std::make_shared<Library>(folder / archive, &service<Library>()));
}

Object& TestWorld::spawn(std::string_view object) {
    Library& library = declare(fmt::format("<template name='spawned'>{}</template>", object));
    // Only the template's first object is spawned; others in the same text are ignored.
    Object& original = library.loadTemplate("spawned").child(0);
    Object& copy = instantiate(original);
    copy.name = original.name;
    return copy;
}
