#pragma once

#include "engine/core/Math.h"

#include <string_view>

/// The world position of an object in a page is in canvas units: the display is 1080 of them wide,
/// and its centre is the origin. Pixels count from the display's lower left corner.
namespace engine {

class Object;

inline constexpr float kCanvasWidth = 1080;

float pixelsPerUnit();
/// The whole display, in canvas units.
Rect canvasRect();
Vec2 canvasToPixels(Vec2 point);
Vec2 pixelsToCanvas(Vec2 pixel);

/// The upright box around the object's rectangle, in canvas units.
Rect canvasBounds(const Object& object);
/// Whether the object's rectangle, turned and scaled as it is, holds the canvas point.
bool holdsPoint(const Object& object, Vec2 point);
/// Sets the width (axis 0) or the height, and leaves the other as it hangs.
void setLength(Object& object, int axis, float length);

Rect intersection(const Rect& a, const Rect& b);
Rect joined(const Rect& a, const Rect& b);
bool hasArea(const Rect& rect);

/// Distances from the four edges. Content writes "all", "sides top-and-bottom" or all four.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 low() const { return {left, bottom}; }
    Vec2 high() const { return {right, top}; }
    Vec2 total() const { return low() + high(); }
};
void parseValue(Insets& value, std::string_view text);

/// Where something sits in the room it has, from (0, 0), the lower left, to (1, 1). Content writes
/// any of "left right top bottom center"; an axis that is not named is centred.
struct Alignment {
    Vec2 share{0.5f};
};
void parseValue(Alignment& value, std::string_view text);

} // namespace engine
