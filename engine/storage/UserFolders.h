#pragma once

#include "engine/core/Files.h"

namespace engine {

/// Where a program keeps the player's files. The folders are made by whoever first writes there.
struct UserFolders {
    Path data;
    Path cache; ///< For what can be made again.

    /// The XDG data and cache folders of that name. Throws Error when the user has no home.
    static UserFolders standard(std::string_view name);
    /// Everything in one folder that the player chose.
    static UserFolders inside(const Path& folder);
};

} // namespace engine
