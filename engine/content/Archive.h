#pragma once

#include "engine/core/Files.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct zip;

namespace engine {

/// A file of baked content: entries named "kind/name". Nothing is ever unpacked to the disk, so an
/// entry's name cannot reach outside the archive.
class Archive {
public:
    using Entries = std::map<std::string, std::string>;

    /// Throws Error when the file is not an archive of this version.
    explicit Archive(const Path& file);

    /// The same entries always give the same bytes.
    static void write(const Path& file, const Entries& entries);

    const std::vector<std::string>& names() const { return names_; }
    bool has(const std::string& name) const;
    /// Throws Error when the entry is missing or fails its checksum.
    std::string read(const std::string& name) const;
    /// The first bytes alone, which no checksum covers.
    std::string readFront(const std::string& name, size_t count) const;

private:
    std::unique_ptr<zip, void (*)(zip*)> zip_;
    std::vector<std::string> names_; ///< Sorted.
};

} // namespace engine
