#pragma once

#include "engine/core/TempFolder.h"

/// A folder on a small file system of its own, which a test fills to the last byte. Only root can
/// mount one, so elsewhere `isMounted()` is false and the test skips.
class FullDisk {
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool isMounted() const { return isMounted_; }
    const engine::Path& path() const { return folder_.path(); }

    /// Takes every byte that is left, and gives them back.
    void fill();
    void empty();
    /// Leaves room, but takes no more writing.
    void makeReadOnly();

private:
    engine::TempFolder folder_;
    bool isMounted_ = false;
};
