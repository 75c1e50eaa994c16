// Shapes turned about the y axis: lathe, cylinder, cone, sphere, dome, capsule, torus and rock.

#include "engine/core/RandomSource.h"
#include "tools/packer/model/Shape.h"

namespace packer {
namespace {

/// Radius and height, with the outside on the right of the way that the points run.
using Profile = std::vector<Vec2>;

constexpr int kRoundSides = 10;
/// The cosine of the sharpest bend in a profile that still shades as a curve.
constexpr float kCrease = 0.45f;

Vec2 outward(Vec2 from, Vec2 to) {
    // As long as the stretch itself, which is the weight that meet relies on: from (1, 0) to (1,
    // 2) it is (2, 0).
    return {to.y - from.y, from.x - to.x};
}

/// Where a stretch of the profile meets its neighbour, the longer one decides more.
Vec2 meet(Vec2 own, Vec2 neighbour) {
    // Bends below about 63 degrees blend. A neighbour of length 0 fails the test, so an open end
    // keeps its own normal.
    const bool isCurve =
        glm::dot(own, neighbour) > kCrease * glm::length(own) * glm::length(neighbour);
    return glm::normalize(isCurve ? own + neighbour : own);
}

Vec2 neighbourOf(const Profile& profile, size_t stretch, int way) {
    const size_t count = profile.size() - 1;
    if (count == 0)
        return Vec2(0);
    // A `way` of -1 wraps: from stretch 0 this is the largest size_t, and adding count below
    // brings it round to count - 1, the last stretch of a closed profile.
    const size_t other = stretch + size_t(way);
    if (other < count || glm::distance(profile.front(), profile.back()) < 1e-5f) {
        const size_t wrapped = (other + count) % count;
        return outward(profile[wrapped], profile[wrapped + 1]);
    }
    // At a pole the profile meets its own mirror image.
    const bool isPole = std::abs(profile[way < 0 ? 0 : count].x) < 1e-5f;
    // At the top of a sphere the stretch and its mirror image cancel in x, so the normal points
    // straight up.
    return isPole ? outward(profile[stretch], profile[stretch + 1]) * Vec2(-1, 1) : Vec2(0);
}

Surface turn(const Profile& profile, int sides, float degrees = 360) {
    const float arc = degrees / 360;
    // The sides are counted for a full turn: 12 sides over 90 degrees leave 3 steps.
    const int steps = std::max(1, int(std::ceil(float(sides) * arc)));
    // A full turn starts half a step in, so that four sides make a square.
    const float first = arc < 1 ? 0 : 0.5f;
    const auto corner = [&](Vec2 point, Vec2 normal, int step) {
        const Vec2 way = onCircle((float(step) + first) / float(steps) * arc);
        return Corner{{way.x * point.x, point.y, way.y * point.x},
                      {way.x * normal.x, normal.y, way.y * normal.x}};
    };
    Surface skin;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = outward(profile[i], profile[i + 1]);
        const Vec2 low = meet(own, neighbourOf(profile, i, -1));
        const Vec2 high = meet(own, neighbourOf(profile, i, 1));
        // Where the radius is 0 two corners coincide, and Surface::add makes a triangle of the
        // quad.
        for (int step = 0; step < steps; ++step)
            skin.add({corner(profile[i], low, step), corner(profile[i], low, step + 1),
                      corner(profile[i + 1], high, step + 1), corner(profile[i + 1], high, step)});
    }
    return skin;
}

Surface turn(const Part& part, Profile profile, int usualSides = kRoundSides) {
    // A repeated point would make a stretch of length 0, whose normal cannot be normalized; a
    // cylinder without bevel has such pairs.
    profile.erase(std::ranges::unique(profile).begin(), profile.end());
    return turn(profile, part.sides(usualSides), part.number("arc", 360));
}

/// Adds part of a circle; a quarter turn is straight up.
void addArc(Profile& profile, Vec2 centre, float radius, Vec2 turns, int steps) {
    for (int i = 0; i <= steps; ++i)
        profile.push_back(centre +
                          onCircle(glm::mix(turns.x, turns.y, float(i) / float(steps))) * radius);
}

int quarterSteps(const Part& part) {
    return std::max(2, (part.sides(kRoundSides) + 1) / 4);
}

Vec3 ballSize(const Part& part) {
    // `size` wins over `radius`. These are full widths, which serve as factors because ball has a
    // diameter of 1.
    return part.node.get("size", Vec3(part.number("radius", 0.5f) * 2));
}

Surface ball(const Part& part, int usualSides) {
    Profile profile;
    addArc(profile, {0, 0}, 0.5f, {-0.25f, 0.25f}, (part.sides(usualSides) + 1) / 2);
    return turn(part, profile, usualSides);
}

Surface scaled(Surface skin, Vec3 factors) {
    skin.transform(scaling(factors));
    return skin;
}

/// The same for the same place, so that polygons which share a corner stay joined.
Vec3 jitterAt(Vec3 place, int seed) {
    // Rounding to cells of 1/97 absorbs tiny errors in a shared corner: 0.25 and 0.250001 both
    // become 24, and so draw the same shift.
    const glm::i64vec3 cell = glm::round(place * 97.0f);
    engine::RandomSource random(
        std::uint64_t(cell.x + cell.y * 256 + cell.z * 65536 + seed * 99991LL));
    return {random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f), random.range(-0.5f, 0.5f)};
}

// The points must run with the outside on their right, so upwards for an outer wall.
const Shape lathe("lathe", "points sides arc",
                  [](const Part& part) { return turn(part, part.points<Vec2>(2)); });

const Shape cylinder("cylinder", "radius topRadius height bevel open sides arc",
                     [](const Part& part) {
                         const auto low = part.node.get<float>("radius");
                         const float high = part.number("topRadius", low);
                         const auto y = part.node.get<float>("height") / 2;
                         // The bevel cannot exceed a radius or half the height: radius 1, height
                         // 0.6 and bevel 0.5 leave 0.3, and the two slants meet at mid-height.
                         const float bevel = std::min({part.number("bevel", 0), low, high, y});
                         if (part.node.get("open", false))
                             return turn(part, {{low, -y}, {high, y}});
                         return turn(part, {{0, -y},
                                            {low - bevel, -y},
                                            {low, bevel - y},
                                            {high, y - bevel},
                                            {high - bevel, y},
                                            {0, y}});
                     });

const Shape cone("cone", "radius height sides arc", [](const Part& part) {
    const auto y = part.node.get<float>("height") / 2;
    return turn(part, {{0, -y}, {part.node.get<float>("radius"), -y}, {0, y}});
});

const Shape sphere("sphere", "radius size sides arc", [](const Part& part) {
    return scaled(ball(part, kRoundSides), ballSize(part));
});

const Shape dome("dome", "radius height sides arc", [](const Part& part) {
    const auto radius = part.node.get<float>("radius");
    // The centre point closes the base; the unit quarter circle is then scaled to radius and
    // height.
    Profile profile{{0, 0}};
    addArc(profile, {0, 0}, 1, {0, 0.25f}, quarterSteps(part) + 1);
    return scaled(turn(part, profile), {radius, part.number("height", radius), radius});
});

const Shape capsule("capsule", "radius topRadius height sides arc", [](const Part& part) {
    const auto low = part.node.get<float>("radius");
    const float high = part.number("topRadius", low);
    // The height includes both caps and is at least 1.01 times the sum of the radii, so the caps
    // stay apart: radius 0.5 with height 0.8 gives y = 0.505.
    const float y = std::max(part.node.get<float>("height"), (low + high) * 1.01f) / 2;
    Profile profile;
    addArc(profile, {0, low - y}, low, {-0.25f, 0}, quarterSteps(part));
    addArc(profile, {0, y - high}, high, {0, 0.25f}, quarterSteps(part));
    return turn(part, profile);
});

const Shape torus("torus", "radius thickness sides tubeSides arc", [](const Part& part) {
    const int tubeSides = part.node.get("tubeSides", engine::roundToInt(6 * part.detail));
    Profile profile;
    // The arc ends on its first point, so neighbourOf sees a closed profile and smooths across the
    // seam.
    addArc(profile, {part.node.get<float>("radius"), 0}, part.node.get<float>("thickness") / 2,
           {0, 1}, std::clamp(tubeSides, 3, 32));
    return turn(part, profile, 12);
});

const Shape rock("rock", "radius size sides seed rough", [](const Part& part) {
    const int seed = part.node.get("seed", 1);
    const float rough = part.number("rough", 0.18f);
    Surface skin;
    for (Polygon& polygon : ball(part, 7).polygons) {
        // Shifted before scaling, so the roughness grows with the size: at 0.18 a corner moves by
        // up to 0.09 along each axis of a ball of diameter 1.
        for (Corner& corner : polygon)
            corner.position += jitterAt(corner.position, seed) * rough;
        // A shifted quad need not be flat, so it is split into triangles; the ball's normals still
        // tell add which side is out.
        for (size_t i = 2; i < polygon.size(); ++i)
            skin.add({polygon[0], polygon[i - 1], polygon[i]});
    }
    return scaled(skin, ballSize(part));
});

} // namespace
} // namespace packer
