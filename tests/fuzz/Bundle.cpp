// A downloaded environment bundle: the archive as it comes, and each kind of entry it may hold.

#include "engine/content/Library.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"
#include "engine/scene/World.h"
#include "tests/fuzz/FuzzInput.h"

#include <array>

using namespace engine;

namespace {

// Each name is the folder of an entry in the archive, which is how a bundle tells the kind.
constexpr std::array kKinds{"template",    "scene",  "model", "material",         "clip",
                            "sound",       "sprite", "font",  "sprite-catalogue", "strings",
                            "classicTexts"};

// The order of members matters: the world is built on the clock, and the library is provided to
// the world.
struct Game {
    Game() { Log::setEnabled(false); }

    VirtualClock clock;
    World world{clock, 1};
    Library& library =
        world.provide(std::make_shared<Library>(installedDataFolder() / "game.pack"));
    TempFolder folder;
};

} // namespace

FUZZ_TARGET(text) {
    static Game game;
    const Path file = game.folder / "fuzzed.bundle";
    // One choice more than there are kinds: with 11 kinds, a first byte of 23 gives 23 % 12 = 11,
    // the raw archive, and 12 gives 0, a template.
    const size_t choice = takeChoice(text, kKinds.size() + 1);
    if (choice == kKinds.size())
        writeFile(file, text);
    else
        Archive::write(file, {{std::string(kKinds[choice]) + "/fuzzed", std::string(text)}});
    try {
        Library bundle(file, &game.library);
        (void)bundle.findProblems();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): most inputs are refused.
    }
}
