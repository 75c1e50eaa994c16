#include "tools/driver/Sightlines.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Scenery.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"

#include <map>
#include <numeric>
#include <set>

namespace {

using engine::Bounds;
using engine::Geometry;
using engine::Mat4;
using engine::Mesh;
using engine::Model;

/// One of a recipe's shapes: triangles that share corners, or places.
struct Shape {
    Bounds box;
    std::vector<std::uint32_t> firsts; ///< Where each of its triangles begins among the indices.
};

std::vector<Shape> shapesIn(const Geometry& solid) {
    const auto& corners = solid.vertices;
    std::vector<std::uint32_t> leader(corners.size());
    std::iota(leader.begin(), leader.end(), 0u);
    const auto find = [&](std::uint32_t i) {
        while (leader[i] != i)
            i = leader[i] = leader[leader[i]];
        return i;
    };
    const auto join = [&](std::uint32_t a, std::uint32_t b) { leader[find(a)] = find(b); };
    std::map<std::tuple<int, int, int>, std::uint32_t> places;
    for (std::uint32_t i = 0; i < corners.size(); ++i) {
        const glm::ivec3 place = glm::round(corners[i].position * 1000.0f);
        join(i, places.try_emplace({place.x, place.y, place.z}, i).first->second);
    }
    for (size_t i = 0; i < solid.indices.size(); i += 3) {
        join(solid.indices[i], solid.indices[i + 1]);
        join(solid.indices[i], solid.indices[i + 2]);
    }
    std::map<std::uint32_t, Shape> shapes;
    for (std::uint32_t i = 0; i < solid.indices.size(); i += 3) {
        const Vec3 corner = corners[solid.indices[i]].position;
        const auto [shape, isNew] =
            shapes.try_emplace(find(solid.indices[i]), Shape{{corner, corner}});
        for (std::uint32_t k = 0; k < 3; ++k) {
            const Vec3 each = corners[solid.indices[i + k]].position;
            shape->second.box = shape->second.box.joined({each, each});
        }
        shape->second.firsts.push_back(i);
    }
    std::vector<Shape> found;
    found.reserve(shapes.size());
    for (auto& [leader, shape] : shapes)
        found.push_back(std::move(shape));
    return found;
}

const std::vector<Shape>& shapesOf(const engine::Asset<Model>& model) {
    static std::map<std::weak_ptr<Model>, std::vector<Shape>, std::owner_less<>> known;
    const auto [found, isNew] = known.try_emplace(model);
    if (isNew)
        found->second = shapesIn(model->solid());
    return found->second;
}

/// Drawn in the scene, as it is or faded.
bool isDrawn(const Mesh& mesh) {
    if (!mesh.object().isActiveInScene() || !Sightlines::isOpaque(mesh))
        return false;
    if (mesh.isEnabled())
        return true;
    const Ref<engine::Scenery> merged = mesh.object().getAbove<engine::Scenery>();
    return merged && merged->isEnabled();
}

/// A piece faded to this or less lets the hero be seen through it.
constexpr float kSeenThrough = 0.5f;

/// A point is inside a model when the nearest face that a ray from it crosses faces away from it:
/// the ray leaves the shape there. Models drop the faces that no one sees and leave some shapes
/// open, so the faces crossed cannot be counted; the nearest one's side can. A two-sided shape
/// has a face each way at one place, and holds nothing. The rays lean a little off the axes, so
/// that none runs exactly through an edge of shapes laid out on the lanes' grid, and three vote.
bool encloses(const Geometry& solid, Vec3 point) {
    constexpr float kFar = 1000, kSamePlace = 1e-5f;
    int votes = 0;
    for (Vec3 way :
         {Vec3(0.0131f, 1, 0.0217f), Vec3(0.0173f, -0.0113f, -1), Vec3(1, 0.0191f, -0.0071f)}) {
        way = glm::normalize(way);
        float nearest = 2;
        bool leaves = false, enters = false;
        for (std::uint32_t first = 0; first < solid.indices.size(); first += 3) {
            const float t = solid.crossing(first, point, point + way * kFar);
            if (t < 0 || t > nearest + kSamePlace)
                continue;
            if (t < nearest - kSamePlace)
                leaves = enters = false;
            nearest = std::min(nearest, t);
            const auto corner = [&](size_t i) {
                return solid.vertices[solid.indices[first + i]].position;
            };
            const bool away =
                glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), way) > 0;
            (away ? leaves : enters) = true;
        }
        votes += int(leaves && !enters);
    }
    return votes >= 2;
}

/// The nearest point of a triangle.
Vec3 nearestOn(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    const Vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float whole = 1 / (va + vb + vc);
    return a + ab * (vb * whole) + ac * (vc * whole);
}

/// The eye, and the middle and the top of the hero's body, as seen from one space.
struct Sight {
    Vec3 eye, body, head;
    float reach = 0; ///< How near to the eye a face is cut by the near clip, in the world.

    Sight seenFrom(const Mat4& space) const {
        const Mat4 toLocal = glm::inverse(space);
        return {toLocal * Vec4(eye, 1), toLocal * Vec4(body, 1), toLocal * Vec4(head, 1), reach};
    }
    bool mayTouch(const Bounds& box) const {
        return Bounds{box.min - reach, box.max + reach}.contains(eye) ||
               (box.crosses(eye, body) && box.crosses(eye, head));
    }
};

/// Within the model, or so near one of its shapes that the near clip cuts it.
bool isInside(const Mesh& mesh, const Sight& world) {
    const Mat4& placement = mesh.object().worldMatrix();
    const Vec3 eye = world.seenFrom(placement).eye;
    const Geometry& solid = mesh.model->solid();
    const auto corner = [&](std::uint32_t i) { return solid.vertices[solid.indices[i]].position; };
    const auto isNear = [&](std::uint32_t first) {
        const Vec3 nearest = nearestOn(eye, corner(first), corner(first + 1), corner(first + 2));
        return glm::distance(Vec3(placement * Vec4(nearest, 1)), world.eye) < world.reach;
    };
    return std::ranges::any_of(
               shapesOf(mesh.model),
               [&](const Shape& shape) {
                   const Bounds around{shape.box.min - world.reach, shape.box.max + world.reach};
                   return around.contains(eye) && std::ranges::any_of(shape.firsts, isNear);
               }) ||
           (mesh.model->bounds().contains(eye) && encloses(solid, eye));
}

bool standsBetween(const Mesh& mesh, const Sight& world) {
    const Sight local = world.seenFrom(mesh.object().worldMatrix());
    return mesh.model->solidCrosses(local.eye, local.body) &&
           mesh.model->solidCrosses(local.eye, local.head);
}

/// The meshes of a chunk. Those that its Scenery merges stand still in it, so their boxes are
/// measured once, in its space.
struct Pieces {
    Ref<Object> chunk;
    std::vector<std::pair<Ref<Mesh>, Bounds>> still;
    std::vector<Ref<Mesh>> loose;

    explicit Pieces(Object& shown) : chunk(shown) {
        for (const Ref<Mesh>& mesh : shown.getAllBelow<Mesh>()) {
            if (!mesh->model || mesh->object().getAbove<ItemInformation>())
                continue;
            if (mesh->isEnabled() || !mesh->object().getAbove<engine::Scenery>())
                loose.push_back(mesh);
            else
                still.emplace_back(mesh, mesh->model->bounds().transformed(
                                             engine::placementIn(&shown, mesh->object())));
        }
    }

    static Pieces& of(Object& shown) {
        static std::map<const Object*, Pieces> known;
        auto found = known.find(&shown);
        if (found == known.end() || found->second.chunk.get() != &shown)
            found = known.insert_or_assign(&shown, Pieces(shown)).first;
        return found->second;
    }

    /// Calls `visit` with each mesh that may hold the eye or stand in the way. A piece that
    /// has been destroyed since the chunk was first measured is passed over.
    template <class Visit>
    void forEachNear(const Sight& world, Visit&& visit) const {
        const Sight local = world.seenFrom(chunk->worldMatrix());
        for (const auto& [mesh, box] : still)
            if (mesh && local.mayTouch(box))
                visit(*mesh);
        for (const Ref<Mesh>& mesh : loose)
            if (mesh &&
                world.mayTouch(mesh->model->bounds().transformed(mesh->object().worldMatrix())))
                visit(*mesh);
    }
};

/// Whether a chunk can hold anything near the eye or the hero.
bool reaches(const TerrainInformation& chunk, const Sight& world) {
    const float half = chunk.lengthTerrain / 2 + TerrainInformation::kOverhang;
    return chunk.z() + half > std::min(world.eye.z, world.body.z) &&
           chunk.z() - half < std::max(world.eye.z, world.body.z);
}

/// How far from the eye the near clip reaches, at the corners of the picture.
float nearReach(const engine::Camera& camera) {
    constexpr float kWidestAspect = 9.0f / 16;
    const float slope = std::tan(glm::radians(camera.fov) / 2);
    return camera.nearClip * std::sqrt(1 + slope * slope * (1 + kWidestAspect * kWidestAspect));
}

std::string nameOf(const TerrainInformation& chunk, const Model& model) {
    const std::string_view name = model.name;
    return fmt::format("{} {}", chunk.codeTerrain, name.substr(name.find('.') + 1));
}

} // namespace

bool Sightlines::isOpaque(const Mesh& mesh) {
    return mesh.model && !mesh.model->solid().isEmpty() && mesh.color.a > 0 &&
           !(mesh.material && (mesh.material->color.a < 1 || mesh.material->additive));
}

Sightlines Sightlines::now() {
    const Ref<CameraController> camera = CameraController::instance;
    const Ref<TerrainController> track = TerrainController::instance;
    if (!camera || !track || !Modules::mainCharacter)
        return {};
    const HeroController& hero = *Modules::mainCharacter->get<HeroController>();
    const Object& body = *hero.myCollider;
    const Sight world{camera->object().position(), body.position(), body.toWorld({0, 0.5f, 0}),
                      nearReach(*camera->object().get<engine::Camera>())};
    std::set<std::string> inside, hidden, faded;
    for (const Ref<Object>& shown : track->listShowTerrain) {
        const TerrainInformation& chunk = *shown->get<TerrainInformation>();
        if (!shown->isActiveInScene() || !reaches(chunk, world))
            continue;
        Pieces::of(*shown).forEachNear(world, [&](const Mesh& mesh) {
            if (!isDrawn(mesh))
                return;
            if (isInside(mesh, world))
                inside.insert(nameOf(chunk, *mesh.model));
            // While the bonus road is laid, the hero is not there to be hidden.
            if (!hero.hideMeshBonus && standsBetween(mesh, world))
                (mesh.color.a > kSeenThrough ? hidden : faded).insert(nameOf(chunk, *mesh.model));
        });
    }
    return {{inside.begin(), inside.end()},
            {hidden.begin(), hidden.end()},
            {faded.begin(), faded.end()}};
}
