// trevanto-check DATA: loads everything that the packer has baked, against the game's own classes.
// A program apart from the packer, so that a change to the game does not bake anything again.

#include "engine/content/Library.h"
#include "engine/scene/World.h"

using namespace engine;

namespace {

bool isSound(Library& library) {
    const std::vector<std::string> problems = library.findProblems();
    for (const std::string& problem : problems)
        fmt::print(stderr, "{}\n", problem);
    return problems.empty();
}

} // namespace

int main(int argc, char** argv) try {
    if (argc != 2)
        throw Error("usage: trevanto-check DATA");
    const Path data = argv[1];
    const VirtualClock clock;
    World world(clock, 0);
    Library& game = world.provide(std::make_shared<Library>(data / "game.pack"));
    bool allAreSound = isSound(game);
    std::error_code noBundles;
    for (const auto& file : std::filesystem::directory_iterator(data / "bundles", noBundles)) {
        Library bundle(file, &game);
        allAreSound &= isSound(bundle);
    }
    return allAreSound ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
