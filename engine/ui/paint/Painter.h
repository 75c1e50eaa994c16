#pragma once

#include "engine/core/Color.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/paint/Batcher.h"

namespace engine {

/// What a piece of a widget is painted with. Places are in the widget's own space.
struct Paint {
    Brush brush = Brush::Flat;
    Texture* texture = nullptr;
    Rect area;               ///< Where the texture's part lies.
    Rect uv{{0, 1}, {1, 0}}; ///< That part, from the area's lower left to its upper right.
    Color color;
    Color gradient;   ///< Multiplies the colour at the lower edge of `shape`.
    Rect shape;       ///< The box that the gradient and the round corners follow.
    float radius = 0; ///< For a picture.
    Vec2 edge{0};     ///< For a glyph: coverage is distance * x + y.
};

/// Draws the display list: it gives each widget its turn, and applies the widget's place and
/// inherited look to what that paints.
class Painter {
public:
    void draw(const DisplayList& list, FrameStats& stats);

    /// Of the widget whose turn it is: canvas units and pixels to one of its own units.
    float scale() const { return pixelScale_ / density_; }
    float pixelScale() const { return pixelScale_; }
    /// Whether any of that part of it can be seen.
    bool sees(const Rect& area) const;

    void fill(const Paint& paint) { fill(paint, paint.area); }
    void fill(const Paint& paint, const Rect& part);
    void fill(const Paint& paint, std::span<const Vec2> convexPolygon);

private:
    void turnTo(const DisplayList::Entry& entry);
    Vec2 toPixel(Vec2 point) const { return axes_ * point + origin_; }
    Rect pixelBounds(std::span<const Vec2> points) const;
    Batcher::Vertex vertexAt(const Paint& paint, Vec2 point) const;
    Rgba shade(Color color) const;

    Batcher batcher_;
    Look look_;
    Rect scissor_;
    glm::mat2 axes_{1};
    Vec2 origin_{0};
    float density_ = 1;
    float pixelScale_ = 1;
    bool blends_ = true;
};

std::array<Vec2, 4> cornersOf(const Rect& rect);

} // namespace engine
