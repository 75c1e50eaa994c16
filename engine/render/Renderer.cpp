/*
 * Draws each frame into a target of its own, and then copies it to a window, reads it back or
 * leaves it. drawFrame() is the path they share: it clears the target, paints the cameras by
 * depth, lets the overlay draw on top and resolves the samples. The painter is prepared with a
 * view before it paints, and the frame is bound again whenever another target has been drawn into.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Window.h"
#include "engine/render/gl/ViewPainter.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {

Viewport letterbox(Pixels windowSize) {
    // A window of 1920x1080 gives at most 608 by 4480, so the size is 608x1080 at (656, 0). One of
    // 1080x2640 gives 1485 by 2520, so it is 1080x2520 at (0, 60). A window without area still
    // gets one pixel.
    const Pixels largest{(windowSize.y * 9 + 15) / 16, windowSize.x * 21 / 9};
    const Pixels size = glm::max(glm::min(windowSize, largest), 1);
    return {(windowSize - size) / 2, size};
}

Renderer::Renderer() : painter_(std::make_unique<ViewPainter>(stats_)) {}

Renderer::~Renderer() = default;

void Renderer::draw(Window& window) {
    drawFrame(!Window::isSoftware());
    const auto [from, size] = letterbox(window.sizeInPixels());
    // resolve() left the frame bound for reading, so only the drawing side moves to the window.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, frame_->size().x, frame_->size().y, from.x, from.y, from.x + size.x,
                      from.y + size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    window.present();
}

void Renderer::drawUnseen() {
    needContext();
    drawFrame(false);
    glFinish();
}

Picture Renderer::capture() {
    needContext();
    drawFrame(true);
    // OpenGL reads the bottom row first.
    Picture picture = frame_->read().flipped();
    for (Rgba& pixel : picture.pixels())
        pixel.a = 255;
    return picture;
}

void Renderer::drawFrame(bool isSmooth) {
    const Pixels size = service<Display>().size;
    // Smoothness is fixed when a target is made, so a change of it needs a new one; a change of
    // size does not.
    if (!frame_ || frame_->isSmooth() != isSmooth)
        frame_ = std::make_unique<RenderTarget>(size, isSmooth);
    stats_ = {};
    frame_->resize(size);
    frame_->bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    drawCameras();
    prepareOverlay();
    if (overlay_)
        guarded("overlay", [&] { overlay_(stats_); });
    // The overlay may leave the scissor on, which would cut both the resolve and the copy to the
    // window.
    glDisable(GL_SCISSOR_TEST);
    frame_->resolve();
}

void Renderer::drawCameras() {
    // Covering the display spares only the cameras that draw to it. Those with a target still run.
    const bool isCovered = coversDisplay_ && coversDisplay_();
    cameras_.clear();
    service<RenderScene>().cameras.forEach([&](const Camera& each) {
        if (each.target || !isCovered)
            cameras_.insert(std::ranges::upper_bound(cameras_, each.depth, {}, &Camera::depth),
                            &each);
    });
    for (const Camera* camera : cameras_) {
        painter_->prepare(camera->view());
        if (camera->target) {
            paintInto(*camera->target);
        } else {
            // The camera before may have left its own target bound.
            frame_->bind();
            painter_->paint(false);
        }
    }
}

bool Renderer::drawInset(const View& view, RenderTarget& target) {
    if (!painter_->prepare(view))
        return false;
    paintInto(target);
    prepareOverlay();
    return true;
}

void Renderer::drawTarget(const Camera& camera) {
    // The window is asked about first, so that nothing reaches OpenGL without a context.
    if (Window::exists() && camera.target && painter_->prepare(camera.view()))
        paintInto(*camera.target);
}

void Renderer::paintInto(RenderTarget& target) {
    target.bind();
    painter_->paint(true);
    target.resolve();
}

void Renderer::prepareOverlay() {
    frame_->bind();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::needContext() {
    // The context is kept, so later calls find it open and make no other.
    if (!Window::exists())
        offscreen_ = std::make_unique<Window>(Window::Offscreen());
}

} // namespace engine
