/*
 * Photographs a stretch of track. shootRoad() prepares a Studio and its camera, lays the named
 * chunks along z, lets the scene run once, and then moves the hero and the camera from stop to
 * stop, taking a captioned picture at each. The scene is not run between stops, so the tiles show
 * the same moment from different places.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "tools/view/Studio.h"

#include <algorithm>

namespace view {
namespace {

using namespace engine;

constexpr Vec2 kTileSize{540, 960};
constexpr Vec3 kEye{0, 10, -13};
constexpr float kPitch = 17;
constexpr float kFov = 64;

/// What a hero on the ground does not see at the start of a pass.
void hideSpares(Object& chunk) {
    chunk.forEachInTree([](Object& each) {
        const Ref<ItemInformation> item = each.get<ItemInformation>();
        if (each.name.ends_with("Insteads") || (item && item->heightItem))
            each.setActive(false);
    });
}

void layChunks(Studio& studio) {
    float end = 0;
    for (const std::string& name : studio.subjects()) {
        Object& chunk = studio.bring(name);
        const Ref<TerrainInformation> information = chunk.get<TerrainInformation>();
        // A chunk is placed by its middle: lengths 60 and 40 put the chunks at 30 and 80 and leave
        // the end at 100. One without TerrainInformation counts as 0 long, so the next starts at
        // the same place.
        const float length = information ? information->lengthTerrain : 0;
        hideSpares(chunk);
        chunk.setPosition({0, 0, end + length / 2});
        end += length;
    }
}

double medianFrameMilliseconds() {
    // The odd count gives a true middle, the 31st of the sorted times, which a few slow frames
    // hardly move.
    std::array<double, 61> times{};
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
    // An empty object takes the place of a hero that was not asked for, so that the loop need not
    // check.
    Object& hero = options.hero.empty() ? Object::create("Nobody") : studio.bring(options.hero);
    // Only the first of the times counts here.
    studio.run(options.times.empty() ? 0 : options.times.front());
    std::vector<Picture> tiles;
    for (const float stop : options.stops) {
        hero.setPosition(kForward * stop);
        studio.camera().object().setPosition(options.eye.value_or(kEye) + kForward * stop);
        if (options.isTimed)
            fmt::print("at {}: {:.1f} ms\n", stop, medianFrameMilliseconds());
        // This draw comes before the counts are read, and they are read before shoot(), since the
        // caption is made of them.
        service<Renderer>().drawUnseen();
        const auto [calls, triangles] = service<Renderer>().stats();
        tiles.push_back(
            studio.shoot(fmt::format("at {}  {} calls  {} triangles", stop, calls, triangles)));
    }
    return tiles;
}

} // namespace view
