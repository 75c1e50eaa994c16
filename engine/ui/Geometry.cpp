/*
 * Converts between display pixels and canvas units, measures objects in canvas space, and parses
 * insets and alignments. The conversions read the display's size on each call, so results should
 * not be kept across a resize.
 */
#include "engine/ui/Geometry.h"

#include "engine/content/Values.h"
#include "engine/core/Strings.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

float pixelsPerUnit() {
    // The floor of one pixel keeps the scale above zero, as other conversions divide by it.
    return std::max(service<Display>().size.x, 1.0f) / kCanvasWidth;
}

Rect canvasRect() {
    // A display of 2160 by 3840 pixels has 2 pixels per unit, and so spans -540 to 540 and -960 to
    // 960.
    const Vec2 half = service<Display>().size / pixelsPerUnit() * 0.5f;
    return {-half, half};
}

Vec2 canvasToPixels(Vec2 point) {
    return (point - canvasRect().min) * pixelsPerUnit();
}

Vec2 pixelsToCanvas(Vec2 pixel) {
    return pixel / pixelsPerUnit() + canvasRect().min;
}

Rect canvasBounds(const Object& object) {
    const Rect rect = object.rect();
    const Mat4& matrix = object.worldMatrix();
    const Vec2 center = object.toWorld({rect.center(), 0});
    const Vec2 half = rect.size() * 0.5f;
    // Adding the absolute axes gives the reach of a turned box: 100 by 40, turned a quarter,
    // reaches 20 sideways and 50 up.
    const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
    return {center - reach, center + reach};
}

bool holdsPoint(const Object& object, Vec2 point) {
    const Mat4& matrix = object.worldMatrix();
    const glm::mat2 axes{Vec2(matrix[0]), Vec2(matrix[1])};
    // An object scaled to nothing has no inverse matrix, so the determinant is tested first.
    return glm::determinant(axes) != 0 && hasArea(object.rect()) &&
           object.rect().contains(glm::inverse(axes) * (point - Vec2(matrix[3])));
}

void setLength(Object& object, int axis, float length) {
    Anchoring anchoring = object.anchoring();
    const float span = anchoring.max[axis] - anchoring.min[axis];
    // A stretched axis already gets its span of the parent, and extra is the rest: length 200
    // across a parent of 300 needs -100.
    anchoring.extra[axis] =
        length - (span > 0 && object.parent() ? span * object.parent()->size()[axis] : 0);
    object.setAnchoring(anchoring);
}

Rect intersection(const Rect& a, const Rect& b) {
    // Rectangles that do not meet give a minimum above the maximum, which hasArea() reports as
    // empty.
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect joined(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool hasArea(const Rect& rect) {
    return rect.max.x > rect.min.x && rect.max.y > rect.min.y;
}

void parseValue(Insets& value, std::string_view text) {
    Vec4 edges{0};
    if (words(text).size() == 2) {
        Vec2 both{0};
        parseValue(both, text);
        // "10 20" becomes 10 for left and right, 20 for top and bottom.
        edges = {both, both};
    } else {
        parseValue(edges, text);
    }
    value = {edges.x, edges.y, edges.z, edges.w};
}

void parseValue(Alignment& value, std::string_view text) {
    value = {};
    for (const std::string_view word : words(text)) {
        if (word == "left" || word == "right")
            value.share.x = word == "right";
        else if (word == "bottom" || word == "top")
            value.share.y = word == "top";
        else if (word != "center")
            throw Error("\"{}\" is no alignment", word);
    }
}

} // namespace engine
