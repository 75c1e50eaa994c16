#include "game/Scripts/MainGame/Camera/SeeThrough.h"

#include "engine/content/Register.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Scenery.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"

#include <algorithm>
#include <array>

COMPONENT(SeeThrough, Component) {
    FIELDS(seenThrough, fadeTime, lookAhead);
}

using engine::Bounds;
using engine::Mat4;
using engine::Mesh;

namespace {

/// Where something that was at `last` a frame ago will have gone in `seconds`, if it goes on as it
/// went. A leap, as when the track is laid again, says nothing.
std::optional<Vec3> driftOf(Vec3 now, std::optional<Vec3> last, float seconds) {
    constexpr float kMostInAFrame = 5;
    if (!last || Time::delta() <= 0 || glm::distance(now, *last) > kMostInAFrame)
        return {};
    return (now - *last) * (seconds / Time::delta());
}

/// What is seen of it and may fade: not a pickup, which comes to the hero, nor what a Scenery
/// has merged.
bool mayFade(const Ref<Mesh>& mesh) {
    return mesh->model && !mesh->object().getAbove<ItemInformation>() &&
           !engine::Scenery::merges(*mesh);
}

bool isShown(const Mesh& mesh) {
    return mesh.isEnabled() && mesh.object().isActiveInScene();
}

} // namespace

/// The lines from the eye to the middle and the top of the hero's body, where they are and where
/// they may soon be.
struct SeeThrough::Sight {
    struct Line {
        Vec3 from, to;
    };
    /// A few lines, kept in place: a frame of a run takes nothing from the heap.
    struct Lines {
        std::array<Line, 4> each{};
        size_t count = 0;

        void add(Line line) { each.at(count++) = line; }
        auto begin() const { return each.begin(); }
        auto end() const { return each.begin() + ptrdiff_t(count); }
    };
    Lines now;
    Lines soon;                     ///< In the lane that the hero is going to.
    Vec3 eyeDrift{0}, heroDrift{0}; ///< If the eye and the hero go on as they went.

    static constexpr int kSteps = 4;

    /// Whether the chunk may hold anything near the lines, as it is or `ahead` later.
    bool mayReach(const TerrainInformation& chunk, float ahead) const {
        const float half =
            chunk.lengthTerrain / 2 + TerrainInformation::kOverhang + std::abs(ahead);
        return std::ranges::any_of(now, [&](const Line& line) {
            return chunk.z() + half > std::min(line.from.z, line.to.z) &&
                   chunk.z() - half < std::max(line.from.z, line.to.z);
        });
    }

    template <class Visit>
    bool anyNow(Visit&& visit) const {
        return std::ranges::any_of(now,
                                   [&](const Line& line) { return visit(line.from, line.to); });
    }
    /// Whether `visit` holds for a line `step` steps ahead, as the lines stand and as they drift,
    /// against a piece that has moved by `moved`.
    template <class Visit>
    bool anyAhead(int step, Vec3 moved, Visit&& visit) const {
        const float share = float(step) / kSteps;
        const auto test = [&](const Line& line) {
            return visit(line.from - moved, line.to - moved) ||
                   (step > 0 && visit(line.from + eyeDrift * share - moved,
                                      line.to + heroDrift * share - moved));
        };
        return (step > 0 && std::ranges::any_of(now, test)) || std::ranges::any_of(soon, test);
    }
};

SeeThrough::Sight SeeThrough::look() {
    const HeroController& hero = *Modules::mainCharacter->get<HeroController>();
    const Object& body = *hero.myCollider;
    const Vec3 eye = object().position(), middle = body.position();
    const float lane = hero.moveLeftRight * float(hero.numberLaneNew);
    const Vec3 aside(lane - Modules::mainCharacter->position().x, 0, 0);
    Sight sight;
    for (const Vec3 to : {middle, body.toWorld({0, 0.5f, 0})}) {
        sight.now.add({eye, to});
        if (aside != Vec3(0)) {
            sight.soon.add({eye, to + aside});
            sight.soon.add({eye + aside, to + aside});
        }
    }
    sight.eyeDrift = driftOf(eye, std::exchange(lastEye_, eye), lookAhead).value_or(Vec3(0));
    sight.heroDrift =
        driftOf(middle, std::exchange(lastHero_, middle), lookAhead).value_or(Vec3(0));
    return sight;
}

SeeThrough::Chunk SeeThrough::piecesOf(Object& chunk) {
    Chunk found{chunk, {}};
    std::map<const Object*, size_t> byRoot;
    for (const Ref<Mesh>& mesh : chunk.getAllBelow<Mesh>()) {
        if (!mayFade(mesh))
            continue;
        const Ref<BarrierController> obstacle = mesh->object().getAbove<BarrierController>();
        Object& root = obstacle ? obstacle->object() : mesh->object();
        const auto [place, isNew] = byRoot.try_emplace(&root, found.pieces.size());
        if (isNew)
            found.pieces.push_back({{}, root});
        found.pieces[place->second].meshes.emplace_back(mesh, mesh->color.a);
    }
    return found;
}

std::optional<Bounds> SeeThrough::Piece::bounds() const {
    std::optional<Bounds> box;
    for (const auto& [mesh, alpha] : meshes) {
        if (!mesh || !isShown(*mesh))
            continue;
        const Bounds each = mesh->model->bounds().transformed(mesh->object().worldMatrix());
        box = box ? box->joined(each) : each;
    }
    return box;
}

SeeThrough::Way SeeThrough::wayOf(Piece& piece, const Sight& sight) const {
    const std::optional<Bounds> box = piece.bounds();
    if (!piece.root || !box)
        return Way::Clear;
    // The track brings it nearer, and some pieces come by themselves.
    const Vec3 now = piece.root->position();
    const Ref<TerrainController> track = TerrainController::instance;
    const Vec3 ahead = driftOf(now, std::exchange(piece.last, now), lookAhead)
                           .value_or(Vec3(0, 0, track ? -track->speed() * lookAhead : 0));
    const Bounds swept = box->joined({box->min + ahead, box->max + ahead});
    const auto crossesBox = [&](Vec3 from, Vec3 to) { return swept.crosses(from, to); };
    bool mayCross = sight.anyNow(crossesBox);
    for (int step = 0; step <= Sight::kSteps && !mayCross; ++step)
        mayCross = sight.anyAhead(step, Vec3(0), crossesBox);
    if (!mayCross)
        return Way::Clear;
    Way way = Way::Clear;
    for (const auto& [mesh, alpha] : piece.meshes) {
        if (!mesh || !isShown(*mesh))
            continue;
        const Mat4 toLocal = glm::inverse(mesh->object().worldMatrix());
        const engine::Model& model = *mesh->model;
        const auto crossesSolid = [&](Vec3 from, Vec3 to) {
            return model.solidCrosses(toLocal * Vec4(from, 1), toLocal * Vec4(to, 1));
        };
        if (sight.anyNow(crossesSolid))
            return Way::InIt;
        for (int step = 0; step <= Sight::kSteps && way == Way::Clear; ++step)
            if (sight.anyAhead(step, ahead * (float(step) / Sight::kSteps), crossesSolid))
                way = Way::Coming;
    }
    return way;
}

void SeeThrough::show(Piece& piece, float fade) {
    if (fade == piece.fade)
        return;
    piece.fade = fade;
    for (auto& [mesh, alpha] : piece.meshes)
        if (mesh)
            mesh->color.a = alpha * fade;
}

void SeeThrough::onLateFrame() {
    const Ref<TerrainController> track = TerrainController::instance;
    if (!track || !Modules::mainCharacter || !Modules::mainCharacter->get<HeroController>())
        return restoreAll();
    const Sight sight = look();
    const float step = (1 - seenThrough) / fadeTime * Time::delta();
    shown_.clear();
    for (const Ref<Object>& each : track->listShowTerrain) {
        if (!each || !each->isActiveInScene())
            continue;
        shown_.push_back(each.get());
        auto found = chunks_.find(each.get());
        if (found == chunks_.end() || found->second.chunk.get() != each.get())
            found = chunks_.insert_or_assign(each.get(), piecesOf(*each)).first;
        const bool isNear =
            sight.mayReach(*each->get<TerrainInformation>(), track->speed() * lookAhead);
        for (Piece& piece : found->second.pieces) {
            if (!isNear)
                piece.last.reset();
            // What is already in the way goes twice as fast as what is coming.
            const Way way = isNear ? wayOf(piece, sight) : Way::Clear;
            show(piece, way == Way::Clear ? moveTowards(piece.fade, 1, step)
                                          : moveTowards(piece.fade, seenThrough,
                                                        way == Way::InIt ? step * 2 : step));
        }
    }
    // A chunk that has gone is whole when the track lays it again. Its pieces are kept: the
    // track's pool lays the same chunks again and again.
    for (auto& [key, chunk] : chunks_)
        if (std::ranges::find(shown_, key) == shown_.end())
            for (Piece& piece : chunk.pieces) {
                show(piece, 1);
                piece.last.reset();
            }
}

void SeeThrough::onDisable() {
    restoreAll();
}

void SeeThrough::restoreAll() {
    for (auto& [key, chunk] : chunks_)
        for (Piece& piece : chunk.pieces)
            show(piece, 1);
    chunks_.clear();
    lastEye_ = lastHero_ = {};
}
