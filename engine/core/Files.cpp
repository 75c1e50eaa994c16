/*
 * Reads and writes whole files as raw bytes, and finds the data folder from the program's own
 * path.
 */
#include "engine/core/Files.h"

#include "engine/core/Error.h"

#include <fstream>

namespace engine {

std::string readFile(const Path& path) {
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    // A failed file_size returns the largest value, which must not become an allocation.
    std::string bytes(failure ? 0 : size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (failure || !file.read(bytes.data(), std::streamsize(bytes.size())))
        throw Error("cannot read {}", path.string());
    return bytes;
}

void writeFile(const Path& path, std::string_view bytes) {
    // Ignored, since a missing folder makes the write below fail and throw.
    std::error_code reportedByTheWrite;
    std::filesystem::create_directories(path.parent_path(), reportedByTheWrite);
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), std::streamsize(bytes.size())).flush())
        throw Error("cannot write {}", path.string());
}

Path installedDataFolder() {
    // A program at /opt/app/bin/run gets /opt/app/data.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "data";
}

} // namespace engine
