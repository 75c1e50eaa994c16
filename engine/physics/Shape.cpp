/*
 * Places boxes and spheres in the world and tells when a ray or a moving upright box meets them.
 * For a box shape, each separating axis narrows a Passage, the span in which the two overlap on
 * every axis: its start gives the time and normal of a hit, and its end, for a motion along kUp,
 * the lift. Spheres are solved apart, the sweep by repeated advances and the ray by a quadratic.
 */
#include "engine/physics/Shape.h"

#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kFar = std::numeric_limits<float>::max();

/// The span of time during which a moving box overlaps a shape on every axis tried so far.
struct Passage {
    float enter = -kFar;
    float leave = kFar;
    Vec3 enterNormal = kUp;
    float depth = kFar; ///< The least overlap at the start.
    Vec3 exitNormal = kUp;

    /// `offset` is the box's centre seen from the shape's, and `reach` their joint half width.
    void narrow(Vec3 axis, float offset, float reach, float speed) {
        // Strictly less, so the axis tried first wins a tie. passBox() starts with kUp, so a box
        // sunk equally deep on two axes leaves vertically.
        if (const float sunk = reach - std::abs(offset); sunk < depth) {
            depth = sunk;
            exitNormal = offset < 0 ? -axis : axis;
        }
        // Without speed along the axis the overlap there never changes: the axis either sets no
        // limit or rules the meeting out for good, since leave can only fall.
        if (std::abs(speed) < kTiny) {
            if (std::abs(offset) >= reach)
                leave = -kFar;
            return;
        }
        const float ahead = speed > 0 ? 1 : -1;
        // With an offset of -5, a reach of 1 and a speed of 8, the box enters at (-1 + 5) / 8 =
        // 0.5 and leaves at (1 + 5) / 8 = 0.75.
        if (const float time = (-ahead * reach - offset) / speed; time > enter) {
            enter = time;
            enterNormal = -ahead * axis;
        }
        leave = std::min(leave, (ahead * reach - offset) / speed);
    }

    // Equal times are a mere graze, and a leave of 0 or less means that the meeting was over
    // before the start.
    bool happens() const { return enter < leave && leave > 0; }
};

/// The separating-axis test, through time.
Passage passBox(const Shape& shape, const Bounds& box, Vec3 motion) {
    Passage passage;
    const auto tryAxis = [&](Vec3 axis) {
        const float reach = glm::dot(box.size() * 0.5f, glm::abs(axis)) +
                            glm::dot(shape.half, glm::abs(axis * shape.axes));
        passage.narrow(axis, glm::dot(box.center() - shape.center, axis), reach,
                       glm::dot(motion, axis));
    };
    for (const Vec3 axis : {kUp, kRight, kForward})
        tryAxis(axis);
    // An upright shape shares the world's axes, so only a turned one adds its own and their cross
    // products. Nearly parallel axes are skipped: their product is too short to normalize.
    for (int own = 0; shape.isTurned && own < 3; ++own) {
        tryAxis(shape.axes[own]);
        for (const Vec3 axis : {kUp, kRight, kForward})
            if (const Vec3 across = glm::cross(axis, shape.axes[own]); glm::length(across) > 1e-3f)
                tryAxis(glm::normalize(across));
    }
    return passage;
}

/// Advances by the gap that is left, which can never step over the sphere.
std::optional<Impact> sweepSphere(const Shape& sphere, const Bounds& box, Vec3 motion) {
    constexpr int kMaxAdvances = 16;
    constexpr float kTouch = 1e-3f;
    float time = 0;
    for (int i = 0; i < kMaxAdvances && time <= 1; ++i) {
        const Bounds moved = shifted(box, motion * time);
        // Runs from the sphere's centre to the nearest point of the box. It is zero when the
        // centre is inside, and kUp then serves as the normal.
        const Vec3 away = glm::clamp(sphere.center, moved.min, moved.max) - sphere.center;
        const float distance = glm::length(away);
        const Vec3 normal = distance > kTiny ? away / distance : kUp;
        if (distance - sphere.half.x < kTouch)
            return Impact{time, normal};
        const float closing = -glm::dot(motion, normal);
        if (closing < kTiny)
            break;
        // A gap of 2 that closes at 4 per whole motion adds 0.5.
        time += (distance - sphere.half.x) / closing;
    }
    return std::nullopt;
}

} // namespace

Shape Shape::box(const Mat4& place, Vec3 center, Vec3 size) {
    Shape shape;
    shape.center = place * Vec4(center, 1);
    const Vec3 x(place[0]), y(place[1]), z(place[2]);
    const Vec3 reach = (glm::abs(x) * size.x + glm::abs(y) * size.y + glm::abs(z) * size.z) * 0.5f;
    shape.bounds = {shape.center - reach, shape.center + reach};
    shape.half = reach;
    shape.isTurned = x.y != 0 || x.z != 0 || y.z != 0;
    for (int axis = 0; shape.isTurned && axis < 3; ++axis) {
        // The scale goes into half, so that the axes keep unit length. Its lower limit prevents a
        // division by zero when an axis is scaled to nothing.
        const float scale = std::max(glm::length(Vec3(place[axis])), kTiny);
        shape.axes[axis] = Vec3(place[axis]) / scale;
        shape.half[axis] = size[axis] * scale * 0.5f;
    }
    return shape;
}

Shape Shape::sphere(const Mat4& place, Vec3 center, float radius) {
    Shape shape;
    shape.center = place * Vec4(center, 1);
    shape.half = Vec3(radius * glm::length(Vec3(place[0])));
    shape.bounds = {shape.center - shape.half, shape.center + shape.half};
    shape.isSphere = true;
    return shape;
}

Vec3 Shape::closestPoint(Vec3 to) const {
    if (isSphere)
        return moveTowards(center, to, half.x);
    return center + axes * glm::clamp((to - center) * axes, -half, half);
}

std::optional<float> Shape::raycast(Vec3 origin, Vec3 direction) const {
    const Vec3 offset = origin - center;
    if (isSphere) {
        const float nearest = -glm::dot(offset, direction);
        const float square = nearest * nearest - glm::dot(offset, offset) + half.x * half.x;
        // Aimed at the centre of a sphere of radius 2 from 5 away, nearest is 5 and square is 4,
        // so the hit is at 3. A start inside gives a negative distance.
        const float distance = square < 0 ? -1 : nearest - std::sqrt(square);
        return distance >= 0 ? std::optional(distance) : std::nullopt;
    }
    Passage passage;
    for (int i = 0; i < 3; ++i)
        passage.narrow(axes[i], glm::dot(offset, axes[i]), half[i], glm::dot(direction, axes[i]));
    return passage.happens() && passage.enter >= 0 ? std::optional(passage.enter) : std::nullopt;
}

std::optional<Impact> Shape::sweep(const Bounds& box, Vec3 motion) const {
    if (isSphere)
        return sweepSphere(*this, box, motion);
    const Passage passage = passBox(*this, box, motion);
    if (!passage.happens() || passage.enter > 1)
        return std::nullopt;
    // Without any motion enter stays at -kFar, so a plain overlap test comes out here as time 0
    // with the shallowest way out.
    return passage.enter < 0 ? Impact{0, passage.exitNormal}
                             : Impact{passage.enter, passage.enterNormal};
}

float Shape::liftToClear(const Bounds& box) const {
    // Moving by kUp covers one unit of height per unit of time, so the time of leaving is the lift
    // itself. A sphere is never turned, and is cleared by the top of its bounds.
    return isTurned ? std::max(passBox(*this, box, kUp).leave, 0.0f) : bounds.max.y - box.min.y;
}

Vec3 Shape::contactPoint(const Bounds& box, Vec3 normal) const {
    if (isSphere)
        return glm::clamp(center, box.min, box.max);
    Vec3 point = (glm::max(box.min, bounds.min) + glm::min(box.max, bounds.max)) * 0.5f;
    // On each axis the normal leans along, the point moves to the touching face of the box: its
    // bottom when the normal points up.
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(normal[axis]) > 1e-3f)
            point[axis] = normal[axis] > 0 ? box.min[axis] : box.max[axis];
    return point;
}

} // namespace engine
