/*
 * Checks how the scene around the hero behaves during a run: the chaser, the camera, the sky and
 * the props on the chunks. The tests change lanes, jump or set a value in Modules, let some time
 * pass, and compare objects with where they stood before. Several hold on to an object from the
 * start of the run, to see what becomes of it later.
 */
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "engine/render/Sky.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Chaser/EnemyController.h"
#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"
#include "game/Scripts/MainGame/Effects/ZSetTransparency.h"
#include "tests/game/run/RunFixture.h"

namespace {

using SceneRulesTest = RunFixture;

TEST_F(SceneRulesTest, TheChaserFollowsLateAndIsUnseenWhenFar) {
    begin();
    const Object& chaser = EnemyController::instance->object();
    const Vec3 station = chaser.position();
    play("swipe right; wait 0.15");
    // The swipe is 0.15 seconds old and the chaser must not have stirred; at 0.75 seconds it must
    // have moved the full 5 units across.
    EXPECT_EQ(chaser.position().x, station.x);
    play("wait 0.6");
    EXPECT_NEAR(chaser.position().x, station.x + 5, 0.05);

    Modules::distanceEnemy = 2;
    play("wait 2");
    EXPECT_FALSE(chaser.child(0).isActive());
    Modules::distanceEnemy = 1;
    play("wait 2");
    EXPECT_TRUE(chaser.child(0).isActive());
    EXPECT_EQ(chaser.position().z, station.z);
}

// It stands at the start of the run, and must not come round again with its chunk.
TEST_F(SceneRulesTest, TheParkedPoliceCarIsLeftBehindWithTheFirstChunk) {
    begin();
    const Ref<Object> first = track().listShowTerrain.front();
    const auto cars = [&] {
        return std::ranges::count_if(first->getAllBelow<engine::Mesh>(), [](const auto& mesh) {
            return mesh->model && mesh->model->name.ends_with("PatrolCar");
        });
    };
    // Without this count of one, the zero at the end would prove nothing.
    EXPECT_EQ(cars(), 1);
    secondsUntil([&] { return !first->isActive(); });
    play("wait 0.1");
    EXPECT_EQ(cars(), 0);
}

TEST_F(SceneRulesTest, TheCameraKeepsTheHeroInViewThroughTwoLanesAndAJump) {
    begin();
    play("swipe left; wait 0.6; swipe right; swipe right; wait 0.2; swipe up");
    const Camera& camera = *CameraController::instance->object().get<Camera>();
    secondsUntil([&] {
        // Checked at each frame until the hero has landed. He ends up going right, so it is the
        // right edge, less 30 pixels, that he must not reach.
        EXPECT_LT(camera.worldToScreen(place()).x, options.size.x - 30);
        return isRunning();
    });
}

TEST_F(SceneRulesTest, NightChunksFadeTheWinterDayOut) {
    begin(Environment::WinterWonderland);
    play("wait 3");
    EXPECT_EQ(Modules::gameTheme, GameTheme::Night);
    EXPECT_FALSE(ZSetTransparency::instance->GetTransparacy());
}

TEST_F(SceneRulesTest, DreamChunksBringTheirSky) {
    begin(Environment::DreamDimension);
    EXPECT_EQ(RotateSkyBox::instance->DreamSky->material, track().shownChunk(0).SkyMaterial);
}

TEST_F(SceneRulesTest, PropsPlayTheirPartOnEveryPass) {
    begin();
    Object& chunk = approach("props", -0.5f);
    const Object &rock = *chunk.find("rock"), &ship = *chunk.find("ship");
    EXPECT_EQ(rock.position().y, 2);
    EXPECT_GT(ship.position().x, 1);

    // No frame is played between these calls and the checks, so switching the chunk on again must
    // itself reset the props: the rock goes from 2 back up to 20.
    chunk.setActive(false);
    chunk.setActive(true);
    EXPECT_EQ(rock.position().y, 20);
    EXPECT_EQ(ship.localPosition(), Vec3(0));
}

} // namespace
