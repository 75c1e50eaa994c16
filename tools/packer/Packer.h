#pragma once

#include "engine/content/Archive.h"
#include "tools/packer/Sources.h"

#include <functional>
#include <mutex>

namespace packer {

/// Expands and bakes content into archives.
class Packer {
public:
    /// With a `cacheFolder`, a declaration that has not changed since the last time is not baked
    /// again. Everything else in that folder is removed.
    explicit Packer(const Sources& sources, engine::Path cacheFolder = {});

    /// Writes every archive under `dataFolder`, or with `only` just that one. Returns what is wrong
    /// with the content; nothing is written then.
    std::vector<std::string> pack(const engine::Path& dataFolder, std::string_view only = {});

private:
    struct Entry {
        engine::Node declaration;
        std::string bytes;
        std::string cacheName;
    };
    using Entries = std::map<std::string, Entry>;

    void declareAll(std::string_view only);
    void declare(const std::string& archive, engine::Node declaration);
    void bakeAll();
    void bake(Entry& entry) const;
    void tidyCache() const;

    /// Runs `work(i)` for each i on every core, and collects what it throws as problems.
    void inParallel(size_t count, const std::function<void(size_t)>& work);

    const Sources& sources_;
    engine::Path cacheFolder_;
    std::uint64_t programHash_ = 0;
    std::map<std::string, Entries> archives_;
    std::mutex problemsMutex_;
    std::vector<std::string> problems_;
};

} // namespace packer
