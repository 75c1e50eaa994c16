// What the rules of an environment expect of its bundle.

#include "app/DirectRun.h"
#include "engine/content/Library.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Renderer.h"
#include "engine/render/Scenery.h"
#include "engine/render/Sky.h"
#include "engine/scene/Input.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Props/FalliingObjectM.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/MainGame/Track/TrackPlan.h"
#include "tests/game/run/RunFixture.h"
#include "tools/driver/Sightlines.h"

namespace {

constexpr float kChunkLength = 180;

class WorldsTest : public RunFixture {
protected:
    /// The status left by an earlier test in the same process says play at once, so the run is
    /// awaited from its start.
    void enter(Environment environment) {
        options.run = environment;
        play("until status start; until status play");
    }

    static const std::vector<ListUseTerrain>& listUseTerrain() {
        return Modules::poolTerrains->get<CreatePoolTerrains>()->listUseTerrain;
    }
    static const TerrainInformation& chunkAt(size_t position, size_t set = 0) {
        return *listUseTerrain()[set].listTerrain.at(position)->get<TerrainInformation>();
    }
};

TEST_F(WorldsTest, TokyosGapsLieWhereARevivedHeroIsPutOnTheirBridge) {
    enter(Environment::Tokyo);
    std::map<char, std::vector<size_t>> gaps;
    for (size_t position = 0; position < 77; ++position)
        if (!chunkAt(position).supportMenu)
            gaps[chunkAt(position).codeTerrain[0]].push_back(position);
    EXPECT_EQ(gaps,
              (decltype(gaps){{'L', {16, 17, 49, 50, 67, 68}}, {'D', {25, 26, 40, 41, 75, 76}}}));
}

TEST_F(WorldsTest, AHeroThatFellIntoAGapInTokyoIsRevivedOnItsBridge) {
    enter(Environment::Tokyo);
    while (track().shownChunk(0).supportMenu)
        play("autoplay 0.2");
    const int safeLane = track().shownChunk(0).codeTerrain[0] == 'L' ? -1 : 1;
    hero().numberLaneOld = -safeLane;
    hero().ColliderWithBarrier(TypeFalling::back);
    revive();
    EXPECT_EQ(place().x, 5 * safeLane);
}

// A bonus road ends by day at one of the positions 1 to 8, and by night at one of 14 to 21.
TEST_F(WorldsTest, WinterRoadsComeBackToTheirOwnTimeOfDay) {
    enter(Environment::WinterWonderland);
    const auto themes = [](size_t set, size_t first, size_t last) {
        std::set<GameTheme> found;
        for (size_t position = first; position <= last; ++position)
            found.insert(chunkAt(position, set).gameTheme);
        return found;
    };
    EXPECT_EQ(themes(0, 1, 8), std::set{GameTheme::Day});
    EXPECT_EQ(themes(0, 14, 21), std::set{GameTheme::Night});
    EXPECT_EQ(themes(1, 0, 4), std::set{GameTheme::Day});
    EXPECT_EQ(themes(2, 0, 4), std::set{GameTheme::Night});
}

// The track opens a door only on the second of two chunks in a row that have one.
TEST_F(WorldsTest, EveryDreamHasASkyAndADoorLaidTwice) {
    enter(Environment::DreamDimension);
    const size_t count = listUseTerrain()[0].listTerrain.size();
    ASSERT_GE(count, 13);
    const auto codeAt = [&](size_t position) {
        return position < count ? chunkAt(position).codeTerrain : "";
    };
    for (size_t position = 0; position < count; ++position) {
        const TerrainInformation& chunk = chunkAt(position);
        EXPECT_TRUE(chunk.SkyMaterial) << chunk.codeTerrain;
        if (chunk.Door && codeAt(position + 1) != chunk.codeTerrain)
            EXPECT_TRUE(codeAt(position - 1) == chunk.codeTerrain &&
                        codeAt(position - 2) != chunk.codeTerrain)
                << chunk.codeTerrain << " at " << position;
    }
}

TEST_F(WorldsTest, ADreamsDoorStandsFromAfarAndChangesTheSky) {
    enter(Environment::DreamDimension);
    while (!track().shownChunk(0).Door || !track().shownChunk(1).Door)
        play("autoplay 0.2");
    const Ref<Object> door = track().shownChunk(1).Door;
    const auto nextSky = track().shownChunk(2).SkyMaterial;
    EXPECT_TRUE(door->isActive());
    EXPECT_NE(RotateSkyBox::instance->DreamSky->material, nextSky);
    while (door->position().z > -5)
        play("autoplay 0.1");
    EXPECT_EQ(RotateSkyBox::instance->DreamSky->material, nextSky);
}

struct Pit {
    Environment world;
    std::string_view chunk;
    float endsBelow; ///< The height at which a fall ends the run.
};

class PitTest : public WorldsTest, public testing::WithParamInterface<Pit> {
protected:
    void enterPastTheTutorial(Environment environment) {
        options.run = environment;
        play("until status start");
        Modules::gameGuide = "NO";
        play("until status play");
    }

    /// A lane that has no floor somewhere along the chunk.
    static int openLane(const Object& chunk) {
        for (const int lane : {-1, 0, 1})
            for (int step = 0; step < 180; ++step)
                if (!engine::physics().raycast(chunk.position() +
                                                   Vec3(5 * lane, 1, -89.5f + float(step)),
                                               Vec3(0, -1, 0), 2))
                    return lane;
        throw engine::Error("the chunk has no gap");
    }

    void moveTo(int lane) {
        for (int now = hero().numberLaneNew; now != lane; now += lane < now ? -1 : 1)
            play(lane < now ? "swipe left; wait 0.3" : "swipe right; wait 0.3");
    }
};

const engine::Camera& runCamera() {
    return *CameraController::instance->object().get<engine::Camera>();
}

/// The points of the world, on the screen.
std::vector<Vec2> onTheScreen(const std::vector<Vec3>& places) {
    std::vector<Vec2> points;
    points.reserve(places.size());
    for (const Vec3 place : places)
        points.emplace_back(runCamera().worldToScreen(place));
    return points;
}

/// The places of a grid across the road, `from` and `to` ahead of a place.
std::vector<Vec3> acrossTheRoad(Vec3 place, float from, float to) {
    constexpr float kStep = 0.5f, kHalfWidth = 7.5f;
    const int across = int(2 * kHalfWidth / kStep), along = int((to - from) / kStep);
    std::vector<Vec3> places;
    places.reserve(size_t(across + 1) * size_t(along + 1));
    for (int i = 0; i <= across; ++i)
        for (int k = 0; k <= along; ++k)
            places.push_back(place +
                             Vec3(float(i) * kStep - kHalfWidth, 0, from + float(k) * kStep));
    return places;
}

/// The middle of the screen, clear of the counters and the buttons.
std::vector<Vec2> middleOfTheScreen() {
    const Vec2 size(engine::service<engine::Display>().size);
    constexpr float kStep = 0.02f;
    std::vector<Vec2> points;
    for (int i = 0; i < 35; ++i)     // 0.15 to 0.85 of the width
        for (int k = 0; k < 28; ++k) // 0.25 to 0.8 of the height
            points.push_back(size * Vec2(0.15f + float(i) * kStep, 0.25f + float(k) * kStep));
    return points;
}

/// How bright the pixel of each point is now, from 0 to 255.
std::vector<float> brightnessAt(const std::vector<Vec2>& points) {
    const engine::Picture frame = engine::service<engine::Renderer>().capture();
    std::vector<float> brightness;
    brightness.reserve(points.size());
    for (const Vec2 point : points) {
        const engine::Rgba pixel =
            frame.at(std::clamp(int(point.x), 0, frame.width() - 1),
                     std::clamp(frame.height() - 1 - int(point.y), 0, frame.height() - 1));
        brightness.push_back(0.2126f * float(pixel.r) + 0.7152f * float(pixel.g) +
                             0.0722f * float(pixel.b));
    }
    return brightness;
}

/// How bright the road ahead of the hero is, in its middling pixel.
float roadBrightness() {
    std::vector<float> road = brightnessAt(onTheScreen(acrossTheRoad(Vec3(0), 6, 20)));
    std::ranges::nth_element(road, road.begin() + ptrdiff_t(road.size() / 2));
    return road[road.size() / 2];
}

/// The share of the points whose pixel is under 0.4 as bright as the road: what a player sees as a
/// hole in the world. A lit pit, even in Tokyo's night, is over half as bright.
float darkShare(const std::vector<Vec2>& points, float road) {
    constexpr float kHole = 0.4f;
    const std::vector<float> brightness = brightnessAt(points);
    return float(
               std::ranges::count_if(brightness, [&](float each) { return each < road * kHole; })) /
           float(brightness.size());
}

constexpr float kDarkestShare = 0.1f;
/// A hero this deep has left the road's eye above it.
constexpr float kBelowTheEye = -10;

// What lies below the road shows through the gap, lit as the world is, not a black void.
TEST_P(PitTest, ShowsWhatLiesBelowTheRoadThroughTheGap) {
    enterPastTheTutorial(GetParam().world);
    const Object& chunk = approachChunk(GetParam().chunk, 3);
    clearObstaclesAround(chunk.position(), 95);
    secondsUntil([&] { return chunk.position().z <= 35; });
    // The pit is 10 long and ends at the chunk's middle.
    EXPECT_LT(
        darkShare(onTheScreen(acrossTheRoad(chunk.position(), -9.5f, -0.5f)), roadBrightness()),
        kDarkestShare);
}

// The hero runs into the gap of a chunk swept clear of obstacles. Where the fall goes deeper than
// the eye, the depths stay in view, and the eye stays out of the road.
TEST_P(PitTest, AFallEndsTheRunAtTheDepthOfItsWorld) {
    const auto [world, code, endsBelow] = GetParam();
    enterPastTheTutorial(world);
    while (track().shownChunk(1).z() <= 150)
        play("autoplay 0.05");
    clearObstaclesAround(place(), 300);
    const Object& chunk = approachChunk(code, 3);
    clearObstaclesAround(chunk.position(), 95);
    moveTo(openLane(chunk));
    const float road = roadBrightness();
    float lowestInPlay = 0;
    float darkInTheDepths = 0;
    std::set<std::string> inside;
    secondsUntil([&] {
        if (Run::isPlaying())
            lowestInPlay = std::min(lowestInPlay, place().y);
        if (place().y < kBelowTheEye)
            darkInTheDepths = std::max(darkInTheDepths, darkShare(middleOfTheScreen(), road));
        for (const std::string& piece : Sightlines::now().inside)
            inside.insert(piece);
        return Run::isOver();
    });
    EXPECT_LT(darkInTheDepths, kDarkestShare);
    EXPECT_THAT(inside, testing::IsEmpty());
    // The check sees where the last frame left the hero.
    EXPECT_NEAR(lowestInPlay, endsBelow, 1);
    EXPECT_LT(place().y, endsBelow);
    // Behind the revive box the hero comes to rest on what lies below, in view.
    constexpr float kLowestFloor = -47;
    play("wait 3");
    EXPECT_GT(place().y, kLowestFloor);
    // Saved, the hero runs on with the camera behind it.
    revive();
    play("until status play; wait 1");
    EXPECT_EQ(CameraController::instance->objectFollow.get(), Modules::mainCharacter.get());
}

INSTANTIATE_TEST_SUITE_P(, PitTest,
                         testing::Values(Pit{Environment::Tokyo, "D00", -30},
                                         Pit{Environment::City, "A05", -1.3f},
                                         Pit{Environment::Forest, "A05", -1.3f},
                                         Pit{Environment::SteamPunk, "A14", -1.3f},
                                         Pit{Environment::WinterWonderland, "B04", -1.3f},
                                         Pit{Environment::DreamDimension, "B03", -1.3f}),
                         [](const auto& info) { return std::string(nameOf(info.param.world)); });

struct EveryWorld : WorldsTest, testing::WithParamInterface<Environment> {
    /// With no board in the wallet, none takes a crash and hides an unfair spot.
    void enterPastTheTutorial() {
        enter(GetParam());
        Modules::totalShields = 0;
        while (Modules::isTutorialPending())
            play("autoplay 1");
    }
};

/// Where none lie, no mission or challenge can be completed.
TEST_P(EveryWorld, ItsRoadHoldsMissionItemsAndLetters) {
    enter(GetParam());
    std::map<TypeItems, int> pickups;
    for (const Ref<Object>& chunk : listUseTerrain()[0].listTerrain)
        for (const Ref<ItemInformation>& item : chunk->getAllBelow<ItemInformation>())
            ++pickups[item->typeItem];
    EXPECT_GE(pickups[TypeItems::missions], 3);
    EXPECT_GE(pickups[TypeItems::challenge], 3);
}

TEST_P(EveryWorld, RidesItsBonusRoadToTheEndAndComesBack) {
    enterPastTheTutorial();
    hero().RunFunctionItem(TypeItems::roadBonus, place().x, false);
    play("until status bonusEffect; until status play");
    ASSERT_TRUE(Modules::useBonus);
    float lowest = 0;
    for (int second = 0; second < 60 && (Modules::useBonus || !Run::isPlaying()); ++second) {
        play("autoplay 1");
        lowest = std::min(lowest, place().y);
    }
    EXPECT_GT(lowest, -1) << "it fell off the road";
    EXPECT_EQ(track().indexScenesNow, 0);
    play("autoplay 20");
}

// A crash well into each chunk of the track in turn, wherever the hero happens to be on it.
TEST_P(EveryWorld, RevivesOntoSolidGroundOnEveryChunk) {
    enterPastTheTutorial();
    const auto isOnFoot = [] { return Run::isPlaying() && !Modules::useBonus && !Run::isAloft(); };
    for (size_t crash = 0; crash < listUseTerrain()[0].listTerrain.size();) {
        const Ref<Object> behind = track().listShowTerrain[0];
        while (track().listShowTerrain[0] == behind || !isOnFoot())
            play("autoplay 0.1");
        play(fmt::format("autoplay {}", 0.3 * double(crash % 7)));
        if (!isOnFoot())
            continue;
        const std::string where = state()["hero"].dump();
        hero().ColliderWithBarrier(TypeFalling::front);
        play("wait 1");
        revive();
        play("wait 0.4");
        ASSERT_TRUE(isRunning()) << where << " became " << state()["hero"].dump();
        ++crash;
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryWorld, testing::ValuesIn(engine::valuesOf<Environment>()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

/// The rows of a chunk's standing pieces, along z from the chunk's middle: pieces less than a
/// row's depth apart are one row. Roofs and vehicles, long or moving, are left out.
struct Row {
    float first = 0, last = 0;
};

std::vector<Row> rowsOf(Object& chunk) {
    constexpr float kRowDepth = 20, kLongestPiece = 6;
    std::vector<float> zs;
    for (const Ref<BarrierController>& piece : chunk.getAllBelow<BarrierController>())
        if (piece->speedMove == 0 && piece->lengthBarrier <= kLongestPiece)
            zs.push_back(chunk.toLocal(piece->object().position()).z);
    std::ranges::sort(zs);
    std::vector<Row> rows;
    for (const float z : zs)
        if (rows.empty() || z - rows.back().last > kRowDepth)
            rows.push_back({z, z});
        else
            rows.back().last = z;
    return rows;
}

/// The chunks of a world's normal set, read from its bundle without a run.
class WorldChunks {
public:
    explicit WorldChunks(Environment world)
        : bundle_(DirectRun::bundleOf(world), &service<engine::Library>()) {
        for (const std::string& name : bundle_.namesOf("template"))
            if (const auto plan = bundle_.loadTemplate(name).get<TrackPlan>())
                chunks = plan->sets.at(0).chunks;
    }

    std::vector<Ref<TerrainInformation>> chunks;

private:
    engine::Library bundle_;
};

struct EveryBundle : WorldsTest, testing::WithParamInterface<Environment> {};

// Half a second at top speed from the last piece of a row to the first of the next, and so from
// any chunk's last row to any other's first.
TEST_P(EveryBundle, LeavesHalfASecondBetweenRowsAtTopSpeed) {
    enter(GetParam());
    const float least = 0.5f * track().numEditSpeed * Modules::maxSpeedGame;
    float firstRow = kChunkLength, lastRow = -kChunkLength;
    for (const Ref<TerrainInformation>& chunk : WorldChunks(GetParam()).chunks) {
        const std::vector<Row> rows = rowsOf(chunk->object());
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(rows[i].first - rows[i - 1].last, least)
                << chunk->codeTerrain << " at " << rows[i].first;
        if (!rows.empty()) {
            firstRow = std::min(firstRow, rows.front().first);
            lastRow = std::max(lastRow, rows.back().last);
        }
    }
    EXPECT_GE(firstRow + kChunkLength - lastRow, least) << "across a seam";
}

// Coins and pickups that show at the start of a pass stand clear of every piece that stands still;
// the coins that take an absent piece's place are left out.
TEST_P(EveryBundle, StandsNoPickupInsideAPiece) {
    driver();
    for (const Ref<TerrainInformation>& chunk : WorldChunks(GetParam()).chunks) {
        std::vector<Ref<Collider>> solids;
        for (const Ref<BarrierController>& piece : chunk->object().getAllBelow<BarrierController>())
            if (piece->speedMove == 0)
                for (const Ref<Collider>& solid : piece->object().getAllBelow<Collider>())
                    if (!solid->isTrigger)
                        solids.push_back(solid);
        for (const Ref<Object>& group : {chunk->coinDisplays, chunk->containDisplays})
            for (const Ref<ItemInformation>& item : group->getAllBelow<ItemInformation>())
                for (const Ref<Collider>& solid : solids) {
                    const Vec3 at = solid->object().toLocal(item->object().position());
                    EXPECT_FALSE(
                        glm::all(glm::lessThan(glm::abs(at - solid->center), solid->size / 2.f)))
                        << chunk->codeTerrain << ": a " << nameOf(item->typeItem) << " at "
                        << chunk->object().toLocal(item->object().position()).z;
                }
    }
}

/// Whether any of a triangle lies within a box: what is left of it once cut by the box's six faces.
bool touches(const engine::Bounds& box, std::vector<Vec3> polygon) {
    for (int axis = 0; axis < 3; ++axis)
        for (const float side : {-1.f, 1.f}) {
            const float wall = side < 0 ? box.min[axis] : box.max[axis];
            const auto outside = [&](Vec3 p) { return (p[axis] - wall) * side; };
            std::vector<Vec3> kept;
            for (size_t i = 0; i < polygon.size(); ++i) {
                const Vec3 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                if (outside(a) <= 0)
                    kept.push_back(a);
                if ((outside(a) < 0) != (outside(b) < 0) && outside(a) != 0 && outside(b) != 0)
                    kept.push_back(a + (b - a) * (outside(a) / (outside(a) - outside(b))));
            }
            polygon = std::move(kept);
            if (polygon.empty())
                return false;
        }
    return true;
}

/// The first triangle of each mesh in the world's chunks that lies within `box`, for the meshes
/// that `isChecked` takes.
template <class Take>
void expectNothingWithin(Environment world, const engine::Bounds& box, Take&& isChecked) {
    for (const Ref<TerrainInformation>& chunk : WorldChunks(world).chunks)
        for (const Ref<engine::Mesh>& mesh : chunk->object().getAllBelow<engine::Mesh>()) {
            if (!Sightlines::isOpaque(*mesh) || mesh->object().getAbove<ItemInformation>() ||
                mesh->model->name.ends_with(".Tunnel") || !isChecked(*mesh))
                continue;
            const engine::Mat4 placement = engine::placementIn(&chunk->object(), mesh->object());
            const engine::Geometry& solid = mesh->model->solid();
            const auto corner = [&](size_t i) {
                return Vec3(placement * Vec4(solid.vertices[solid.indices[i]].position, 1));
            };
            for (size_t i = 0; i < solid.indices.size(); i += 3)
                if (touches(box, {corner(i), corner(i + 1), corner(i + 2)})) {
                    ADD_FAILURE() << chunk->codeTerrain << " " << mesh->model->name << " near "
                                  << fmt::format("{:.1f} {:.1f} {:.1f}", corner(i).x, corner(i).y,
                                                 corner(i).z);
                    break;
                }
        }
}

constexpr float kLanes = 5, kEyeOnFoot = 10, kNearReach = 0.62f;

// Nothing solid hangs where the run camera's eye may pass: over the lanes, from its height on the
// road to its height in a flight. A tunnel's ceiling stands where no flight comes down, and what
// falls onto the road has fallen long before the eye comes by.
TEST_P(EveryBundle, HangsNothingWhereTheEyePasses) {
    constexpr float kEyeInFlight = 30;
    driver();
    expectNothingWithin(
        GetParam(),
        {{-kLanes - kNearReach, kEyeOnFoot - kNearReach, -kChunkLength},
         {kLanes + kNearReach, kEyeInFlight + kNearReach, kChunkLength}},
        [](const engine::Mesh& mesh) { return !mesh.object().getAbove<FalliingObjectM>(); });
}

// What spans the lanes between the eye on foot and the top of the hero's body comes between the
// two as it passes, and must fade then: a chunk's Scenery merges nothing there.
TEST_P(EveryBundle, MergesNothingBetweenTheEyeAndTheHero) {
    constexpr float kHeroTop = 2.3f, kBodyAside = 0.5f;
    driver();
    expectNothingWithin(GetParam(),
                        {{-kLanes - kBodyAside, kHeroTop, -kChunkLength},
                         {kLanes + kBodyAside, kEyeOnFoot - kNearReach, kChunkLength}},
                        [](const engine::Mesh& mesh) { return engine::Scenery::merges(mesh); });
}

INSTANTIATE_TEST_SUITE_P(, EveryBundle, testing::ValuesIn(engine::valuesOf<Environment>()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

/// How often a world lays each pattern of rows, the rows' places rounded to 5 units.
std::map<std::vector<long>, double> beatOf(Environment world) {
    std::map<std::vector<long>, double> beat;
    const WorldChunks chunks(world);
    for (const Ref<TerrainInformation>& chunk : chunks.chunks) {
        std::vector<long> pattern;
        for (const Row& row : rowsOf(chunk->object()))
            pattern.push_back(std::lround(row.first / 5));
        beat[pattern] += 1.0 / double(chunks.chunks.size());
    }
    return beat;
}

// A player feels a world change: no two worlds lay most of their chunks' rows alike.
TEST_F(WorldsTest, EachWorldKeepsABeatOfItsOwn) {
    driver();
    std::map<Environment, std::map<std::vector<long>, double>> beats;
    for (const Environment world : engine::valuesOf<Environment>())
        beats[world] = beatOf(world);
    for (const auto& [one, oneBeat] : beats)
        for (const auto& [other, otherBeat] : beats) {
            if (one >= other)
                continue;
            double alike = 0;
            for (const auto& [pattern, share] : oneBeat)
                if (otherBeat.contains(pattern))
                    alike += std::min(share, otherBeat.at(pattern));
            EXPECT_LT(alike, 0.5) << nameOf(one) << " and " << nameOf(other);
        }
}

/// Five minutes of each of the other worlds on ten seeds, as LongCityRun plays City.
struct LongWorldRun : RunFixture, testing::WithParamInterface<std::tuple<Environment, int>> {};

TEST_P(LongWorldRun, SurvivesFiveMinutes) {
    std::tie(options.run, options.seed) = GetParam();
    play("until status play");
    EXPECT_TRUE(survives(300)) << state().dump();
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, LongWorldRun,
    testing::Combine(testing::Values(Environment::Forest, Environment::Underwater,
                                     Environment::SteamPunk, Environment::Tokyo,
                                     Environment::CandyLand, Environment::WinterWonderland,
                                     Environment::DreamDimension),
                     testing::Range(1, 11)));

} // namespace
