#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Library;

/// Something loaded from content and shared by all who name it: a model, a sprite, a sound.
template <class T>
using Asset = std::shared_ptr<T>;

/// What an asset class is loaded from. Such a class has
///     static constexpr std::string_view kKind = "sound";  // its element in content files
///     static Asset<Sound> load(AssetSource source);       // throws Error on bad bytes
/// and says ASSET(Sound) in its source file. The bytes are its baker's, or without a baker its
/// Node's. Loading touches no device: upload or decode on first use.
struct AssetSource {
    std::string name;
    std::string bytes;
    Library& library;
    /// A bulky class says `static constexpr size_t kHeaderSize`. Then `bytes` holds only that much,
    /// and this reads them all, when they are needed.
    std::function<std::string()> readAll;
};

} // namespace engine
