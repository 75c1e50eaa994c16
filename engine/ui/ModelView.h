#pragma once

#include "engine/render/View.h"
#include "engine/ui/Image.h"

namespace engine {

class RenderTarget;

/// An image of its own object's 3D descendants, on nothing. They stand in a space of their own, by
/// their local places, and no camera sees them.
class ModelView : public Image {
public:
    Vec3 eye{0, 3, -10};
    Vec3 target{0, 1.8f, 0};
    float fov = 30; ///< Vertical, in degrees.
    /// Looks straight along z, in the page's units from the pivot: for particles over a page.
    bool flat = false;
    Light light;

    ModelView() { blocksPointer = false; }

    void onCreate() override;
    void onDestroy() override;
    bool isOpaque() const override { return false; }
    void paint(Painter& painter) override;

private:
    View view() const;

    std::shared_ptr<RenderTarget> picture_;
};

} // namespace engine
