#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "tools/view/Studio.h"

#include <algorithm>

namespace view {
namespace {

using namespace engine;

constexpr Vec2 kTileSize{540, 960};
constexpr Vec3 kEye{0, 9, -14};
constexpr float kPitch = 14;
constexpr float kFov = 62;

float lengthOf(const Object& chunk) {
    for (Component& each : chunk.components())
        if (const FieldInfo* field = each.type().findField("lengthTerrain"))
            return *static_cast<float*>(field->address(each));
    return 0;
}

void layChunks(Studio& studio) {
    float end = 0;
    for (const std::string& name : studio.subjects()) {
        Object& chunk = studio.bring(name);
        const float length = lengthOf(chunk);
        chunk.setPosition({0, 0, end + length / 2});
        end += length;
    }
}

double medianFrameMilliseconds() {
    std::array<double, 61> times;
    for (double& each : times) {
        const auto start = std::chrono::steady_clock::now();
        service<Renderer>().drawUnseen();
        each = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count();
    }
    std::ranges::sort(times);
    return times[times.size() / 2];
}

void setUp(Camera& camera, const Options& options) {
    camera.fov = options.fov.value_or(kFov);
    camera.fogStart = options.fog.x;
    camera.fogEnd = options.fog.y;
    camera.bend = options.bend;
    camera.object().setAngles({options.pitch.value_or(kPitch), 0, 0});
}

} // namespace

std::vector<Picture> shootRoad(const Options& options) {
    Studio studio(options, kTileSize);
    setUp(studio.camera(), options);
    layChunks(studio);
    Object& hero = options.hero.empty() ? Object::create("Nobody") : studio.bring(options.hero);
    studio.run(options.times.empty() ? 0 : options.times.front());
    std::vector<Picture> tiles;
    for (const float stop : options.stops) {
        hero.setPosition(kForward * stop);
        studio.camera().object().setPosition(options.eye.value_or(kEye) + kForward * stop);
        if (options.isTimed)
            fmt::print("at {}: {:.1f} ms\n", stop, medianFrameMilliseconds());
        service<Renderer>().drawUnseen();
        const auto [calls, triangles] = service<Renderer>().stats();
        tiles.push_back(
            studio.shoot(fmt::format("at {}  {} calls  {} triangles", stop, calls, triangles)));
    }
    return tiles;
}

} // namespace view
