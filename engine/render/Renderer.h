#pragma once

#include "engine/render/RenderTarget.h"

#include <functional>
#include <memory>

namespace engine {

class Camera;
class ViewPainter;
class Window;
struct View;

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;

    void countDraw(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }
};

/// The part of a window that the game fills, from its lower left corner.
struct Viewport {
    Pixels origin{0};
    Pixels size{0};
};

/// The largest centred part of a window whose shape lies between 9:16 and 9:21.
Viewport letterbox(Pixels windowSize);

/// The service that draws frames, at the size of the Display: every camera by depth, then the
/// overlay. It touches no graphics context until it is asked for a frame.
class Renderer {
public:
    /// Draws over the cameras. It finds the whole frame as its viewport, with depth test, culling
    /// and scissor off and blending set for premultiplied alpha, and may leave any state behind.
    using Overlay = std::function<void(FrameStats&)>;

    Renderer();
    ~Renderer();

    /// `coversDisplay` is asked first in each frame, and spares the cameras that nobody would see.
    void setOverlay(Overlay overlay, std::function<bool()> coversDisplay) {
        overlay_ = std::move(overlay);
        coversDisplay_ = std::move(coversDisplay);
    }

    /// Draws a frame into the window's letterbox, and presents it.
    void draw(Window& window);
    /// Draws a frame and waits for it, without showing it. With no window open, this and capture
    /// open an offscreen context.
    void drawUnseen();
    /// A frame with smooth edges.
    Picture capture();

    /// For the overlay: draws a view into a target, and goes back to the frame with the state that
    /// the overlay first found. Returns false, and draws nothing, if the view shows nothing.
    bool drawInset(const View& view, RenderTarget& target);

    /// Draws the camera into its target at once, whether it is enabled or not, if a graphics
    /// context is open: for a picture that is read back at its own pace.
    void drawTarget(const Camera& camera);

    /// Of the last frame.
    const FrameStats& stats() const { return stats_; }

private:
    void drawFrame(bool isSmooth);
    void drawCameras();
    void paintInto(RenderTarget& target);
    void prepareOverlay();
    void needContext();

    std::unique_ptr<Window> offscreen_;
    std::unique_ptr<RenderTarget> frame_;
    Overlay overlay_;
    std::function<bool()> coversDisplay_;
    FrameStats stats_;
    std::unique_ptr<ViewPainter> painter_;
    std::vector<const Camera*> cameras_;
};

} // namespace engine
