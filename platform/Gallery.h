#pragma once

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"
#include "engine/render/Picture.h"
#include "engine/scene/Callback.h"

namespace platform {

ENUM(Permission, Denied, Granted, ShouldAsk)

/// The phone's photo picker and cropper. Neither calls back when the player cancels.
class Gallery {
public:
    using OnPicked = engine::Callback<const engine::Path&>;
    using OnCropped = engine::Callback<const engine::Picture&>;

    virtual ~Gallery() = default;

    virtual Permission readPermission() = 0;
    virtual void pickImage(OnPicked onPicked) = 0;
    /// Lets the player choose a square of the picture, which comes back `side` pixels wide.
    virtual void cropSquare(engine::Picture picture, int side, OnCropped onCropped) = 0;
};

} // namespace platform
