/*
 * Works out the data and cache folders, either by the XDG rules or inside one given folder,
 * without creating them.
 */
#include "engine/storage/UserFolders.h"

#include "engine/core/Error.h"

#include <cstdlib>

namespace engine {
namespace {

Path fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, which is not absolute and so is passed over like a
    // relative one.
    return value ? value : "";
}

/// XDG has relative paths ignored.
Path xdgFolder(const char* variable, const Path& belowHome) {
    if (const Path chosen = fromEnvironment(variable); chosen.is_absolute())
        return chosen;
    // With HOME=/home/me and no XDG_DATA_HOME, data goes to /home/me/.local/share.
    if (const Path home = fromEnvironment("HOME"); home.is_absolute())
        return home / belowHome;
    throw Error("there is no folder to save in: set HOME or {}", variable);
}

} // namespace

UserFolders UserFolders::standard(std::string_view name) {
    return {xdgFolder("XDG_DATA_HOME", ".local/share") / name,
            xdgFolder("XDG_CACHE_HOME", ".cache") / name};
}

UserFolders UserFolders::inside(const Path& folder) {
    // Made absolute so that a later change of working directory does not move it.
    const Path data = std::filesystem::absolute(folder);
    return {data, data / "cache"};
}

} // namespace engine
