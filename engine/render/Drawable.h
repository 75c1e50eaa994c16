#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

/// A component that cameras see while it is live.
class Drawable : public Component {
public:
    void onEnable() override;
    void onDisable() override;

    /// `placement` is its object's, in the space that the list's view looks at.
    virtual void submit(DrawList& list, const Mat4& placement) = 0;

private:
    Seat seat_;
};

} // namespace engine
