// What the rules of an environment expect of its bundle.

#include "engine/render/Sky.h"
#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "tests/game/run/RunFixture.h"

namespace {

class WorldsTest : public RunFixture {
protected:
    void enter(Environment environment) {
        options.run = environment;
        play("until status play");
    }

    static const std::vector<ListUseTerrain>& listUseTerrain() {
        return Modules::poolTerrains->get<CreatePoolTerrains>()->listUseTerrain;
    }
    static const TerrainInformation& chunkAt(size_t position) {
        return *listUseTerrain()[0].listTerrain.at(position)->get<TerrainInformation>();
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

struct EveryWorld : WorldsTest, testing::WithParamInterface<Environment> {};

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

INSTANTIATE_TEST_SUITE_P(, EveryWorld, testing::ValuesIn(engine::valuesOf<Environment>()),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

} // namespace
