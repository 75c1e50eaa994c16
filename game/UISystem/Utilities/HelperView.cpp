/*
 * Fits objects to the view, measures them, places interface elements over world positions and
 * switches objects on or off. `Width` and `Height` share `spanView`, and `DebugText` combines the
 * placing with a delayed call. The last three functions ask `exists` first, so an empty reference
 * is logged and otherwise ignored.
 */
#include "game/UISystem/Utilities/HelperView.h"

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/UISystem/Utilities/HelperRoutines.h"

namespace Helper {
namespace {

void spanView(Object& object, int axis, float multiplier) {
    constexpr float kDesignAspect = 9.f / 16;
    const Vec2 canvas = engine::canvasRect().size();
    // The width comes from the camera at the design aspect, and the height follows the canvas: a
    // `halfHeight` of 5 gives 5.625 wide, and on a canvas of 1080 x 2160, 11.25 high.
    const Vec2 view = canvas / canvas.x * (2 * Camera::main()->halfHeight * kDesignAspect);
    Vec3 scale = object.localScale();
    // Divided by the model's own size, not the scaled one, so a second call gives the same result.
    // The object needs a Mesh with a model.
    scale[axis] = view[axis] * multiplier / object.get<Mesh>()->model->bounds().size()[axis];
    object.setLocalScale(scale);
}

bool exists(Ref<Object> object, std::string_view action) {
    if (!object)
        Log::info("The object that you're trying to {} doesn't exist!", action);
    return bool(object);
}

} // namespace

engine::Bounds GetRenderBounds(Object& object) {
    // Empty until the first model is found, so that no default box is joined into the result.
    std::optional<engine::Bounds> all;
    for (const Ref<Mesh>& mesh : object.getAllBelow<Mesh>()) {
        if (!mesh->model)
            continue;
        const engine::Bounds own = mesh->model->bounds().transformed(mesh->object().worldMatrix());
        all = all ? all->joined(own) : own;
    }
    return all.value_or(engine::Bounds());
}

Vec2 WorldToScreenWithScale(const Camera& camera, Vec3 position) {
    return Vec2(camera.worldToScreen(position)) / engine::pixelsPerUnit();
}

Vec2 PlaceRectAtWorldPosition(const Camera& camera, Vec3 position, const Object& rectangle) {
    // The anchored position counts from the anchor, so the anchor's place on the canvas is taken
    // off: with an anchor of 0.5 on a width of 1080, x = 540 becomes 0.
    return WorldToScreenWithScale(camera, position) -
           engine::canvasRect().size() * rectangle.anchoring().max;
}

void Width(Object& object, float multiplier) {
    spanView(object, 0, multiplier);
}

void Height(Object& object, float multiplier) {
    spanView(object, 1, multiplier);
}

void DebugText(std::string_view text, Vec3 position, Color color, float size) {
    Object& sheet = Object::create("DebugText");
    sheet.add<Canvas>().order = std::numeric_limits<int>::max();
    Text& label = Object::create("Label", sheet).add<Text>();
    label.setText(text);
    // A colour with no alpha would be invisible, so it stands for the default one.
    label.color = color.a > 0 ? color : Color();
    label.fontSize = size;
    label.object().setSize({engine::kCanvasWidth, 2 * size});
    label.object().setAnchoredPosition(
        PlaceRectAtWorldPosition(*Camera::main(), position, label.object()));
    // A delay of 0 removes the sheet in the next frame, so a lasting text needs a call in every
    // frame.
    Execute(&label, [&sheet] { sheet.destroy(); }, 0);
}

void SafeDestroy(Ref<Object> object) {
    if (exists(object, "destroy"))
        object->destroy();
}

void Deactivate(Ref<Object> object) {
    if (exists(object, "deactivate"))
        object->setActive(false);
}

void Activate(Ref<Object> object) {
    if (exists(object, "activate"))
        object->setActive(true);
}

} // namespace Helper
