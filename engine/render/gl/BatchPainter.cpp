/*
 * Draws a DrawList in few calls, either by instancing a model's own buffer or by merging placed
 * copies into gathered_, which flush uploads and draws as one. begin sends the view's uniforms and
 * has to come before the paint methods. gathered_ holds geometry for one set of effects at a time,
 * so select flushes it before they change, and the solid and translucent passes flush at their
 * end.
 */
#include "engine/render/gl/BatchPainter.h"

#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/render/gl/SceneShaders.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

/// Placing fewer vertices than this by hand costs less than a draw call does.
constexpr size_t kVerticesWorthACall = 700;
/// A software renderer sets triangles up on this thread but fills them on its others only once
/// they are flushed: handed over this many at a time, both halves of the work run at once.
constexpr int kTrianglesPerFlush = 6000;
constexpr float kThinnestFog = 0.01f;
const Instance kAsItIs;

Vec3 rgb(Color color) {
    return channelsOf(color);
}

} // namespace

BatchPainter::BatchPainter(FrameStats& stats)
    : stats_(stats), program_(kSceneVertexShader, kSceneFragmentShader) {}

void BatchPainter::begin(const View& view, bool isForTexture) {
    view_ = view;
    Mat4 turnOver(1);
    // Flipping y reverses the winding of triangles on the screen, so the front face is swapped
    // with it; otherwise culling would drop the wrong sides.
    turnOver[1].y = isForTexture ? -1 : 1;
    glFrontFace(isForTexture ? GL_CCW : GL_CW);
    program_.use();
    program_.set("worldToClip", turnOver * view.worldToClip());
    program_.set("eye", view.position());
    program_.set("keyDirection", glm::normalize(view.light.from));
    program_.set("keyLight", rgb(view.light.key));
    program_.set("fillLight", rgb(view.light.fill));
    program_.set("bounceLight", rgb(view.light.bounce));
    program_.set("rimLight", rgb(view.light.rim));
    program_.set("skyTop", rgb(view.sky.top));
    program_.set("skyMiddle", rgb(view.sky.middle));
    program_.set("skyHorizon", rgb(view.sky.horizon));
    program_.set("skyBelow", rgb(view.sky.below));
    program_.set("fogColor", channelsOf(view.fogColor));
    // Bypasses select, which would skip equal effects and leave the fog and bend of the previous
    // view in the program.
    setEffects({});
}

void BatchPainter::paintSolids(const DrawList& list) {
    glDisable(GL_BLEND);
    for (Items rest = list.solids(); !rest.empty();) {
        // Only neighbours merge: models A, A, B, A make three batches.
        const auto end = std::ranges::find_if(rest, [&](const DrawList::Item& each) {
            return each.model != rest[0].model || each.run != rest[0].run ||
                   each.effects != rest[0].effects;
        });
        paintBatch({rest.begin(), end});
        rest = {end, rest.end()};
    }
    flush();
}

void BatchPainter::paintTranslucents(const DrawList& list) {
    glEnable(GL_BLEND);
    // Translucents are tested against depth but do not write it, so none hides another that is
    // drawn later.
    glDepthMask(GL_FALSE);
    for (const DrawList::Item& item : list.translucents()) {
        select(item.effects);
        gathered_.append(*item.geometry, item.instance);
    }
    flush();
    glDepthMask(GL_TRUE);
}

void BatchPainter::paintAsSky(const Model& model) {
    glDisable(GL_BLEND);
    // Nothing for distance and 1 at none makes the shader's fogged 1 everywhere, which leaves only
    // the sky's colour. setEffects puts the usual fog back afterwards.
    program_.set("fog", Vec2(0, 1));
    draw(model.solidBuffer(), model.solid(), {&kAsItIs, 1});
    setEffects(effects_);
}

void BatchPainter::paintBatch(Items batch) {
    select(batch[0].effects);
    const Model& model = *batch[0].model;
    instances_.clear();
    if (batch[0].run.count > 0)
        return paintRun(batch);
    // A model of 50 vertices shown 14 times reaches 700 and is instanced; shown 13 times it makes
    // 650 and is placed by hand.
    const bool isWorthACall = model.solid().vertices.size() * batch.size() >= kVerticesWorthACall;
    for (const DrawList::Item& item : batch) {
        // A mirror turns the triangles inside out, which only placing by hand undoes.
        if (isWorthACall && !item.instance.isMirrored())
            instances_.push_back(item.instance);
        else
            gathered_.append(model.solid(), item.instance);
    }
    if (!instances_.empty())
        draw(model.solidBuffer(), model.solid(), instances_);
}

void BatchPainter::paintRun(Items batch) {
    for (const DrawList::Item& item : batch)
        instances_.push_back(item.instance);
    const Model& model = *batch[0].model;
    draw(model.solidBuffer(), model.solid(), instances_, batch[0].run);
}

void BatchPainter::select(Effects effects) {
    if (effects == effects_)
        return;
    flush();
    setEffects(effects);
}

void BatchPainter::setEffects(Effects effects) {
    effects_ = effects;
    const float fogDepth = std::max(view_.fogEnd - view_.fogStart, kThinnestFog);
    // Fog from 20 to 60 gives (0.025, -0.5), which the shader turns into 0 at 20, 0.5 at 40 and 1
    // at 60.
    program_.set("fog",
                 effects.fog && view_.hasFog() ? Vec2(1, -view_.fogStart) / fogDepth : Vec2(0));
    // The shader multiplies this by the squared distance past the start, so the shift equals
    // view_.bend at kBendSpan.
    const Vec2 bend = effects.bend ? view_.bend / (View::kBendSpan * View::kBendSpan) : Vec2(0);
    program_.set("bend", Vec3(bend, view_.position().z + View::kBendStart));
}

void BatchPainter::flush() {
    if (gathered_.isEmpty())
        return;
    stream_.upload(gathered_, true);
    draw(stream_, gathered_, {&kAsItIs, 1});
    gathered_.clear();
}

void BatchPainter::draw(GeometryBuffer& buffer, const Geometry& geometry,
                        std::span<const Instance> instances, TriangleRun run) {
    buffer.draw(instances, run);
    // A run counts indices, three to a triangle: 36 of them in 10 instances add 120 triangles.
    const int each = run.count > 0 ? int(run.count / 3) : geometry.triangleCount();
    const int triangles = each * int(instances.size());
    stats_.countDraw(triangles);
    if (!Window::isSoftware())
        return;
    unflushed_ += triangles;
    if (unflushed_ >= kTrianglesPerFlush) {
        glFlush();
        unflushed_ = 0;
    }
}

} // namespace engine
