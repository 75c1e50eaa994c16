/*
 * Turns what widgets paint in their own space into pixel triangles for the batcher. For each entry
 * of the display list, turnTo loads the widget's transform, clip and look into members; the widget
 * then calls back into fill, which builds its vertices from them. Those members describe one
 * widget at a time, so fill and sees hold only during its turn. The batcher draws once, after the
 * whole list has been walked.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/ui/Geometry.h"

namespace engine {
namespace {

constexpr Vec3 kLuminance{0.3f, 0.59f, 0.11f};
/// What is greyed keeps a cast of the theme's cool shadows.
constexpr Vec3 kGreyCast{0.93f, 0.92f, 1.0f};

} // namespace

// The corners go round the box in order, as the fan in fill needs; a crossed order would make its
// triangles overlap.
std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
}

void Painter::draw(const DisplayList& list, FrameStats& stats) {
    density_ = pixelsPerUnit();
    for (const DisplayList::Entry& entry : list.entries()) {
        turnTo(entry);
        if (pixelScale_ > 0 && hasArea(scissor_))
            guarded(entry.widget->type().name(), [&] { entry.widget->paint(*this); });
    }
    batcher_.draw(canvasRect().size() * density_, stats);
}

// Tests the upright box around the transformed corners, so a turned area can count as seen when
// only an empty corner of that box is inside the clip.
bool Painter::sees(const Rect& area) const {
    return hasArea(intersection(pixelBounds(cornersOf(area)), scissor_));
}

void Painter::fill(const Paint& paint, const Rect& part) {
    if (hasArea(part))
        fill(paint, cornersOf(part));
}

void Painter::fill(const Paint& paint, std::span<const Vec2> convexPolygon) {
    if (convexPolygon.size() < 3)
        return;
    const Rect bounds = intersection(pixelBounds(convexPolygon), scissor_);
    if (!hasArea(bounds))
        return;
    const bool isStyled = paint.brush == Brush::Picture && (paint.radius > 0 || look_.isGreyed);
    auto& triangles = batcher_.trianglesFor(
        {isStyled ? Brush::Styled : paint.brush, paint.texture, scissor_, blends_}, bounds);
    // A fan around the first point: four points give 0-1-2 and 0-2-3. This covers the shape only
    // if it is convex.
    const Batcher::Vertex hub = vertexAt(paint, convexPolygon[0]);
    Batcher::Vertex last = vertexAt(paint, convexPolygon[1]);
    for (const Vec2 point : convexPolygon.subspan(2)) {
        const Batcher::Vertex next = vertexAt(paint, point);
        triangles.insert(triangles.end(), {hub, std::exchange(last, next), next});
    }
}

void Painter::turnTo(const DisplayList::Entry& entry) {
    const Mat4& matrix = entry.widget->object().worldMatrix();
    look_ = entry.look;
    axes_ = glm::mat2(Vec2(matrix[0]), Vec2(matrix[1])) * density_;
    origin_ = canvasToPixels(Vec2(matrix[3]) + look_.shift);
    scissor_ = {canvasToPixels(look_.clip.min), canvasToPixels(look_.clip.max)};
    // The longer axis counts: at density 2, a widget scaled by 1.5 has 3 pixels to its unit. It is
    // 0 only when both axes have collapsed, and draw then skips the widget.
    pixelScale_ = std::max(glm::length(axes_[0]), glm::length(axes_[1]));
    blends_ = look_.alpha < 1 || !entry.widget->isOpaque();
}

Rect Painter::pixelBounds(std::span<const Vec2> points) const {
    Rect bounds{toPixel(points[0]), toPixel(points[0])};
    for (const Vec2 point : points.subspan(1))
        bounds = joined(bounds, {toPixel(point), toPixel(point)});
    return bounds;
}

Batcher::Vertex Painter::vertexAt(const Paint& paint, Vec2 point) const {
    // Taken from the whole area, not the part being filled, so a smaller part crops the texture
    // instead of squeezing it.
    const Vec2 uv = paint.uv.min + paint.uv.size() * (point - paint.area.min) / paint.area.size();
    const float depth = std::clamp((paint.shape.max.y - point.y) / paint.shape.size().y, 0.f, 1.f);
    const Rgba color = shade(mix(paint.color, paint.color * paint.gradient, depth));
    if (paint.brush == Brush::Glyph)
        return {toPixel(point), uv, color, Vec4(0), paint.edge};
    if (paint.radius <= 0)
        return {toPixel(point), uv, color, Vec4(0), {1, look_.isGreyed}};
    // For a 100 by 40 box with radius 10 the second half is 40 by 10: half the size of the box
    // that the corners' centres span.
    const Vec4 corner{point - paint.shape.center(), paint.shape.size() * 0.5f - paint.radius};
    return {toPixel(point), uv, color, corner * pixelScale_,
            Vec2(paint.radius * pixelScale_, look_.isGreyed)};
}

Rgba Painter::shade(Color color) const {
    Vec3 rgb = Vec3(color.r, color.g, color.b) * look_.brightness;
    if (look_.isGreyed)
        rgb = kGreyCast * glm::dot(rgb, kLuminance);
    const float alpha = std::clamp(color.a, 0.0f, 1.0f) * look_.alpha;
    // Colour is multiplied by alpha here, and the half rounds to the nearest: 0.5 at alpha 0.5
    // gives 63.75 + 0.5, so 64.
    return {Vec4(glm::clamp(rgb, 0.0f, 1.0f), 1) * alpha * 255.0f + 0.5f};
}

} // namespace engine
