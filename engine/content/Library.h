#pragma once

#include "engine/content/Archive.h"
#include "engine/content/Asset.h"
#include "engine/scene/Ref.h"

#include <set>
#include <unordered_map>

namespace engine {

class Object;

/// The assets, templates and scenes of one archive, loaded on first use. service<Library>() is the
/// game's own; a bundle's falls back on that one. It owns its templates: closing it empties every
/// Ref to them, while their copies, and assets in use, live on.
class Library {
public:
    /// Throws Error when the file does not open.
    explicit Library(const Path& file, Library* fallback = nullptr);
    ~Library();

    /// Throws Error when there is no such asset or it is malformed.
    template <class T>
    Asset<T> load(std::string_view name) {
        return std::static_pointer_cast<T>(load(T::kKind, name));
    }
    Object& loadTemplate(std::string_view name);
    /// The scene's top objects as the children of a holder, outside the world.
    std::unique_ptr<Object> buildScene(std::string_view name);

    bool has(std::string_view kind, std::string_view name) const;
    /// The names of that kind in this archive alone, sorted.
    std::vector<std::string> namesOf(std::string_view kind) const;

    /// Loads every entry of this archive, and returns what is wrong with them.
    std::vector<std::string> findProblems();

    using Loader = std::shared_ptr<void> (*)(AssetSource&&);
    /// See ASSET.
    template <class T>
    static bool registerKind() {
        const Loader loader = [](AssetSource&& source) -> std::shared_ptr<void> {
            return T::load(std::move(source));
        };
        if constexpr (requires { T::kHeaderSize; })
            return registerKind(T::kKind, loader, T::kHeaderSize);
        else
            return registerKind(T::kKind, loader, 0);
    }

private:
    static bool registerKind(std::string_view kind, Loader loader, size_t headerSize);

    std::shared_ptr<void> load(std::string_view kind, std::string_view name);
    std::shared_ptr<void> loadAnew(std::string_view kind, std::string_view name);

    std::shared_ptr<const Archive> archive_; ///< Shared with the assets that read from it later.
    Library* fallback_;
    std::unordered_map<std::string, std::shared_ptr<void>> loaded_;
    std::set<std::string> loading_;
};

} // namespace engine

/// Lets content declare and refer to assets of this class; see AssetSource.
#define ASSET(Class)                                                                               \
    [[maybe_unused]] static const bool isAsset##Class = ::engine::Library::registerKind<Class>()
