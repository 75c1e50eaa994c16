/*
 * Photographs each subject at every requested time and turn, one tile per shot. A subject is
 * brought into a shared studio, measured once, set playing a clip if one is named, then stepped
 * through time while the camera is aimed anew for each turn. It is switched off before the next
 * one comes in.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "tools/view/Studio.h"

namespace view {
namespace {

using namespace engine;

constexpr Vec2 kTileSize{340, 340};
constexpr float kFov = 28;
constexpr float kPitch = 18;
constexpr float kRadiusOfParticles = 4;

struct Extent {
    std::optional<Bounds> bounds;
    int triangles = 0;
};

Extent measure(Object& subject) {
    Extent extent;
    for (const Ref<Mesh>& mesh : subject.getAllBelow<Mesh>()) {
        if (!mesh->model || !mesh->object().isActiveInScene())
            continue;
        const Bounds box = mesh->model->bounds().transformed(mesh->object().worldMatrix());
        // The first box is joined with itself, so the origin does not slip into the bounds of a
        // subject standing elsewhere.
        extent.bounds = box.joined(extent.bounds.value_or(box));
        extent.triangles += mesh->model->triangleCount();
    }
    return extent;
}

void aim(Camera& camera, const Extent& extent, float turn, const Options& options) {
    const Bounds box =
        extent.bounds.value_or(Bounds{Vec3(-kRadiusOfParticles), Vec3(kRadiusOfParticles)});
    camera.fov = options.fov.value_or(kFov);
    // Half the box's diagonal fills half the field of view: at 28 degrees and zoom 1, a diagonal
    // of 2 gives a distance of about 4.
    const float distance =
        glm::length(box.size()) / 2 / std::tan(glm::radians(camera.fov) / 2) / options.zoom;
    camera.nearClip = distance / 20;
    camera.farClip = distance * 20;
    camera.object().setAngles({options.pitch.value_or(kPitch), turn, 0});
    camera.object().setPosition(box.center() - camera.object().forward() * distance);
}

void playClip(Object& subject, const std::string& name) {
    Ref<AnimationPlayer> player = subject.getBelow<AnimationPlayer>();
    if (!player)
        player = subject.add<AnimationPlayer>();
    player->play(service<Library>().load<AnimationClip>(name));
}

} // namespace

std::vector<Picture> shootSubjects(const Options& options) {
    Studio studio(options, kTileSize);
    std::vector<Picture> tiles;
    for (const std::string& name : studio.subjects()) {
        Object& subject = studio.bring(name);
        const Extent extent = measure(subject);
        if (!options.clip.empty())
            playClip(subject, options.clip);
        float now = 0;
        for (const float time : options.times) {
            // Times count from the subject's arrival and the world runs only the difference: 0.5
            // then 2 runs 0.5 and 1.5 seconds.
            studio.run(time - std::exchange(now, time));
            for (const float turn : options.turns) {
                aim(studio.camera(), extent, turn, options);
                tiles.push_back(studio.shoot(fmt::format("{}  {}", name, extent.triangles)));
            }
        }
        subject.setActive(false);
    }
    return tiles;
}

} // namespace view
