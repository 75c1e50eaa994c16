#pragma once

#include "engine/storage/Storage.h"

#include <string>

namespace desktop {

/// The text of `file` in the data folder, which is first made of `bytes` random bytes in hex if
/// it is missing. Throws engine::Error when the folder cannot be read or written.
std::string keptRandomHex(const engine::Path& file, size_t bytes);

} // namespace desktop
