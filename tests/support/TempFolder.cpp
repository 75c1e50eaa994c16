/*
 * Makes a uniquely named folder under the system's temporary path, and removes it with all its
 * contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "trevanto-XXXXXX";
    // mkdtemp writes the unique name over the X's in place, so `pattern` is the real path only
    // after this call.
    if (!mkdtemp(pattern.data()))
        throw engine::Error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
