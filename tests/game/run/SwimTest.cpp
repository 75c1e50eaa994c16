/*
 * Checks that each hero swims level and dives clear of a bar in the Underwater environment.
 * beginSwimming() picks the hero from the test's parameter and starts the run; the helpers then
 * measure the figure's joints and meshes in world space while secondsUntil() plays the frames. The
 * measurements are taken frame by frame and the worst one is kept, so a single bad pose in a
 * stroke or a dive is enough to fail.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "tests/game/run/RunFixture.h"

namespace {

// Each hero wears its own hair and hat, which a dive must also take under the bar.
class SwimTest : public RunFixture, public testing::WithParamInterface<int> {
protected:
    void beginSwimming() {
        driver();
        // Chosen and saved before begin(), so that the run starts with this hero.
        Modules::codeHeroUse = std::to_string(GetParam());
        Modules::SaveBodyHero();
        begin(Environment::Underwater);
    }

    /// Degrees between level and the line from the hips to that joint.
    static float tiltTo(std::string_view joint) {
        const Object& figure = *Modules::mainCharacter;
        const Vec3 along = figure.find(joint)->position() - figure.find("Hips")->position();
        // The absolute height treats above and below alike, so the angle lies between 0 and 90. A
        // joint 1 unit up and 2 along gives about 27 degrees, too steep for the limit of 25 below.
        return glm::degrees(std::atan2(std::abs(along.y), std::hypot(along.x, along.z)));
    }

    static float undersideOf(Object& obstacle) {
        // Gives way to the first collider's underside, and is what comes back if the obstacle has
        // no collider.
        float lowest = std::numeric_limits<float>::infinity();
        for (const Ref<engine::Collider>& each : obstacle.getAllBelow<engine::Collider>())
            lowest = std::min(lowest, each->bounds().min.y);
        return lowest;
    }

    // Each model's bounds are taken to world space, so the result compares directly with
    // undersideOf(). Meshes that are not live do not count.
    static float topOfTheHero() {
        float top = -std::numeric_limits<float>::infinity();
        for (const Ref<Mesh>& mesh : Modules::mainCharacter->getAllBelow<Mesh>())
            if (mesh->isLive() && mesh->model)
                top = std::max(
                    top, mesh->model->bounds().transformed(mesh->object().worldMatrix()).max.y);
        return top;
    }

    /// The most that the head or a foot leaves level in a second of swimming, in degrees.
    float steepestTiltOverASecond() {
        float steepest = 0;
        int frames = 0;
        secondsUntil([&] {
            steepest = std::max({steepest, tiltTo("Head"), tiltTo("FootL"), tiltTo("FootR")});
            return ++frames == Time::kFramesPerSecond; // More than a stroke.
        });
        return steepest;
    }

    /// How high the hero reaches while the obstacle passes over it.
    float highestBeneath(const Object& obstacle) {
        constexpr float kHalfAFigure = 2;
        float highest = 0;
        // Heights count only while the obstacle's z is between 2 and -2, so the call must come
        // before the obstacle gets that near, or the start of the pass is missed.
        secondsUntil([&] {
            if (std::abs(obstacle.position().z) < kHalfAFigure)
                highest = std::max(highest, topOfTheHero());
            return obstacle.position().z < -kHalfAFigure;
        });
        return highest;
    }
};

TEST_P(SwimTest, SwimsLevelInClipsOfItsOwn) {
    beginSwimming();
    const HeroController& swimmer = hero();
    const std::pair<HeroClips::Clip, HeroClips::Clip> seaAndLand[] = {
        {swimmer.NormalRun_Sea, swimmer.NormalRun},
        {swimmer.NormalJump_Sea, swimmer.NormalJump},
        {swimmer.NormalLeft_Sea, swimmer.NormalLeft},
        {swimmer.NormalRight_Sea, swimmer.NormalRight},
        {swimmer.NormalSlide_Sea, swimmer.NormalSlide1}};
    for (const auto& [sea, land] : seaAndLand) {
        ASSERT_TRUE(sea && land);
        EXPECT_NE(sea->name, land->name);
    }
    // An assertion rather than an expectation, so that the index below is not reached with an
    // empty list.
    ASSERT_EQ(swimmer.aniDownMagnet.size(), 2) << "the magnet's roll stays";
    EXPECT_EQ(swimmer.aniDownMagnet[0], swimmer.NormalSlide_Sea);
    constexpr float kLevel = 25;
    EXPECT_LT(steepestTiltOverASecond(), kLevel);
}

TEST_P(SwimTest, DivesWhollyUnderABar) {
    beginSwimming();
    Object& bar = *approach("bar", 0.3f).find("listObjectChilds");
    play("swipe down");
    EXPECT_LT(highestBeneath(bar), undersideOf(bar));
    EXPECT_TRUE(isRunning());
}

// Range leaves out its end, so the heroes are 1 to 8.
INSTANTIATE_TEST_SUITE_P(EveryHero, SwimTest, testing::Range(1, 9));

} // namespace
