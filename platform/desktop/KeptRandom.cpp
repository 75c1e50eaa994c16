#include "platform/desktop/KeptRandom.h"

#include "engine/core/Cipher.h"
#include "engine/core/Files.h"
#include "engine/storage/FileReplacer.h"

#include <filesystem>

namespace desktop {

std::string keptRandomHex(const engine::Path& file, size_t bytes) {
    const engine::Path path = engine::dataFolder() / file;
    if (!std::filesystem::exists(path))
        engine::FileReplacer().replace(path, engine::toHex(engine::secureRandomBytes(bytes)));
    return engine::readFile(path);
}

} // namespace desktop
