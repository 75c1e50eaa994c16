#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

/// The whole file. Throws Error when it cannot be read.
std::string readFile(const Path& path);

/// Creates or replaces the file, and the folders above it. Throws Error when it cannot.
void writeFile(const Path& path, std::string_view bytes);

/// The folder that holds the packed content: "data" beside the running program's own folder.
Path installedDataFolder();

} // namespace engine
