// The preference file as it may be found on the disk: damaged anywhere, or with a sound head and
// any tables behind it.

#include "engine/storage/Preferences.h"

#include "engine/core/Bytes.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/TempFolder.h"
#include "tests/fuzz/FuzzInput.h"

using namespace engine;

namespace {

/// The head that the file's own writer puts before its tables.
std::string withSoundHead(std::string_view tables) {
    ByteWriter head;
    head.writeText("preferences 1");
    head.write(hashBytes(tables));
    return head.take() + std::string(tables);
}

} // namespace

FUZZ_TARGET(text) {
    static const TempFolder folder;
    static const bool quiet = (Log::setEnabled(false), true);
    (void)quiet;
    const bool isWhole = takeChoice(text, 2) == 1;
    const Path file = folder / "preferences";
    writeFile(file, isWhole ? withSoundHead(text) : std::string(text));
    {
        Preferences preferences(file);
        (void)preferences.getString("Token");
        (void)preferences.getFloat("Sound");
        preferences.setInt("Coins", preferences.getInt("Coins") + 1);
        (void)preferences.commit();
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        std::filesystem::remove(entry.path());
}
