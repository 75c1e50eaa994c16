/*
 * Gathers what one view draws into two ordered lists. fill() resets them, lets the drawables on
 * the view's layers and stage submit themselves, and sorts; add() culls models and picks the list
 * for each part. Solids are grouped by effects and then by model, while translucents go from far
 * to near. Items point to models and geometry, which must stay alive as long as the items are
 * used.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

const Material kPlainMaterial;

Instance instanceOf(const Mat4& placement, const Material& material, Color color, Color tint) {
    return {glm::transpose(placement), channelsOf(material.color * color),
            channelsOf(material.tint * tint),
            toBytes({material.unlit, material.additive, material.rim, 0})};
}

} // namespace

void DrawList::fill(const View& view) {
    reset(view);
    auto& scene = service<RenderScene>();
    scene.drawables.forEach([&](Drawable& each) {
        const Object& object = each.object();
        if (view.layers.holds(object.layer) && scene.stageOf(object) == view.stage)
            each.submit(*this, placementIn(view.stage, object));
    });
    sort();
}

void DrawList::reset(const View& view) {
    view_ = view;
    const Mat4 rows = glm::transpose(view.worldToClip());
    // A point inside the view makes each of these at least 0: -w <= x, for one, is the same as w +
    // x >= 0, the last row plus the first.
    frustum_ = {rows[3] + rows[2], rows[3] - rows[2], rows[3] + rows[0],
                rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
    solids_.clear();
    translucents_.clear();
    arrivals_ = 0;
}

void DrawList::sort() {
    // Addresses only bring equal models together: the picture must not depend on their order.
    std::ranges::sort(solids_, {},
                      [](const Item& each) { return std::pair(each.model, each.arrival); });
    for (size_t i = 0; i < solids_.size(); ++i) {
        const bool follows = i > 0 && solids_[i - 1].model == solids_[i].model;
        // The batch is the arrival of the model's first item. Models A, B, A arriving as 0, 1, 2
        // get batches 0, 1, 0, so with equal effects and runs both A come before B.
        solids_[i].batch = follows ? solids_[i - 1].batch : solids_[i].arrival;
    }
    std::ranges::sort(solids_, {}, [](const Item& each) {
        return std::tuple(each.effects, each.batch, each.run.first, each.run.count, each.arrival);
    });
    std::ranges::sort(translucents_, {},
                      [](const Item& each) { return std::pair(-each.distance, each.arrival); });
}

void DrawList::add(const Model& model, const Mat4& placement, const Material* material, Color color,
                   Color tint, TriangleRun run) {
    const Material& look = material ? *material : kPlainMaterial;
    const Effects effects = effectsOf(material);
    const Bounds box = model.bounds().transformed(placement);
    const float alpha = look.color.a * color.a;
    if (alpha <= 0 || !canSee(box, effects))
        return;
    const Item item{&model,
                    &model.solid(),
                    instanceOf(placement, look, color, tint),
                    effects,
                    glm::distance(box.center(), view_.position()),
                    arrivals_++,
                    0,
                    run};
    // A see-through or additive look sends the solid part to the translucents as well. It shares
    // its distance with the model's own translucent part, and by arriving earlier it sorts before
    // it.
    if (alpha < 1 || look.additive)
        addTranslucent(item, model.solid());
    else if (!model.solid().isEmpty())
        solids_.push_back(item);
    addTranslucent(item, model.translucent());
}

void DrawList::add(const Geometry& geometry, Vec3 centre) {
    // Unlike a model, bare geometry is not culled here.
    addTranslucent({.distance = glm::distance(centre, view_.position())}, geometry);
}

void DrawList::addTranslucent(Item item, const Geometry& geometry) {
    // NaN compares false with everything, which would break the ordering that the sort relies on.
    if (geometry.isEmpty() || std::isnan(item.distance))
        return;
    item.model = nullptr;
    item.geometry = &geometry;
    item.arrival = arrivals_++;
    translucents_.push_back(item);
}

Effects DrawList::effectsOf(const Material* material) {
    const Material& look = material ? *material : kPlainMaterial;
    return {look.fog, look.bend};
}

bool DrawList::canSee(Bounds box, Effects effects) const {
    const Vec3 eye = view_.position();
    // Measured to the nearest point of the box, so a large one stays until all of it is beyond
    // fogEnd.
    if (effects.fog && view_.hasFog() &&
        glm::distance(glm::clamp(eye, box.min, box.max), eye) > view_.fogEnd)
        return false;
    if (effects.bend) {
        // The bend differs between the two z ends, so the box grows to hold both offsets before
        // the frustum test.
        const Vec3 least = view_.bendAt(box.min.z);
        const Vec3 most = view_.bendAt(box.max.z);
        box = {box.min + glm::min(least, most), box.max + glm::max(least, most)};
    }
    // Adding the half size along the normal finds the corner farthest inward, so a box is dropped
    // only when it lies wholly behind one plane. Just the sign matters, so the planes need no unit
    // length.
    return std::ranges::all_of(frustum_, [&](const Vec4& plane) {
        const Vec3 inward = plane;
        return glm::dot(inward, box.center()) + glm::dot(glm::abs(inward), box.size()) / 2 +
                   plane.w >=
               0;
    });
}

} // namespace engine
