/*
 * Renders an object's 3D descendants into a texture and draws that as an ordinary image. The stage
 * is registered on creation and removed on destruction; each visible paint resizes the texture,
 * renders the view and then lets Image draw it.
 */
#include "engine/ui/ModelView.h"

#include "engine/content/Register.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/paint/Painter.h"

namespace engine {
namespace {

constexpr float kFlatDepth = 2000;
/// The clipping planes lie this many times nearer and farther than the target.
constexpr float kDepthRange = 20;
/// So that a view that is being scaled seldom needs a new texture.
constexpr float kScalesPerOctave = 4;

float steppedScale(float pixelScale) {
    // Rounds to quarter powers of two: 1.05 becomes 1, and 1.1 becomes about 1.19. The scale must
    // be above zero for the logarithm.
    return std::exp2(std::round(std::log2(pixelScale) * kScalesPerOctave) / kScalesPerOctave);
}

} // namespace

COMPONENT(ModelView, Image) {
    FIELDS(eye, target, fov, flat, light);
}

void ModelView::onCreate() {
    service<RenderScene>().addStage(object());
    // One pixel is enough to begin with, as paint() sets the real size before drawing.
    picture_ = std::make_shared<RenderTarget>(Pixels(1), !flat);
    sprite = Sprite::fromTexture(picture_->texture());
}

void ModelView::onDestroy() {
    service<RenderScene>().removeStage(object());
}

void ModelView::paint(Painter& painter) {
    const Rect area = object().rect();
    // Leaving early saves the 3D pass, and also protects the logarithm and the aspect ratio from
    // zero sizes.
    if (!hasArea(area) || !(painter.pixelScale() > 0) || !painter.sees(area))
        return;
    picture_->resize(glm::round(area.size() * steppedScale(painter.pixelScale())));
    if (service<Renderer>().drawInset(view(), *picture_))
        Image::paint(painter);
}

View ModelView::view() const {
    const Rect area = object().rect();
    View view{.stage = &object(), .light = light};
    if (flat) {
        // The eye stands 2000 in front of the page and sees 4000 deep, so content from -2000 to
        // 2000 along z is kept.
        view.eye[3] = Vec4(area.center(), -kFlatDepth, 1);
        view.setOrthographic(area.size() / 2.0f, 0, kFlatDepth * 2);
    } else {
        const float distance = glm::distance(eye, target);
        view.lookAt(eye, target);
        // The planes follow the distance: at 10 units they lie at 0.5 and 200.
        view.setPerspective(fov, area.size().x / area.size().y, distance / kDepthRange,
                            distance * kDepthRange);
    }
    return view;
}

} // namespace engine
