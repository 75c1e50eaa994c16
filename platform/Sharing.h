#pragma once

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Callback.h"

namespace platform {

ENUM(ShareResult, Unknown, Shared, NotShared)

/// A link or a picture, with the words that go with it.
struct Share {
    std::string title, text, link;
    engine::Path picture;
};

/// The phone's share sheet and clipboard.
class Sharing {
public:
    /// The result, and the app that the player chose.
    using OnShared = engine::Callback<ShareResult, const std::string&>;

    virtual ~Sharing() = default;

    virtual void share(Share share, OnShared onShared) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
};

} // namespace platform
