#pragma once

#include "engine/core/Files.h"

#include <sys/types.h>

namespace engine {

/// Replaces a file so that a crash or a full disk at any moment leaves either the old bytes or the
/// new ones. Only the user can read the result.
class FileReplacer {
public:
    virtual ~FileReplacer() = default;

    /// Throws Error, and keeps the old file, when a step fails.
    void replace(const Path& file, std::string_view bytes);

    /// Removes the drafts that a process killed while replacing a file in that folder left there,
    /// each a whole or partial copy of what it was saving.
    static void removeDrafts(const Path& folder);

protected:
    // The system calls, which tests make fail. Each returns a negative number on failure.
    virtual int create(std::string& nameTemplate);
    virtual ssize_t write(int descriptor, std::string_view bytes);
    virtual int sync(int descriptor);
    virtual int close(int descriptor);
    virtual int rename(const Path& from, const Path& to);

private:
    bool fill(int descriptor, std::string_view bytes);
};

} // namespace engine
