#pragma once

#include "engine/core/Files.h"

/// An empty folder that is removed, with all it holds, when this goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const engine::Path& path() const { return path_; }
    engine::Path operator/(const engine::Path& name) const { return path_ / name; }

private:
    engine::Path path_;
};
