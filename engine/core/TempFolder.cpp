/*
 * Makes a folder with a unique name in the system's temporary directory, and deletes it on
 * destruction.
 */
#include "engine/core/TempFolder.h"

#include "engine/core/Error.h"

#include <cstdlib>

namespace engine {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "trevanto-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so it needs a writable buffer.
    if (!mkdtemp(pattern.data()))
        throw Error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code given, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace engine
