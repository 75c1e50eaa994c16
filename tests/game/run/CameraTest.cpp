// Every frame of a run shows the hero, from an eye that is inside no piece of the track.

#include "engine/render/Mesh.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "tests/game/run/RunFixture.h"
#include "tools/driver/Sightlines.h"
#include "tools/driver/autoplay/Autopilot.h"

namespace {

/// Where a piece was first listed, for how many frames, and for how many at most in a row.
struct Sighting {
    double second = 0;
    std::string_view how;
    int frames = 0;
    int inARow = 0;
    int longest = 0;
    std::uint64_t lastFrame = 0;

    void see() {
        inARow = lastFrame + 1 == Time::frame() ? inARow + 1 : 1;
        longest = std::max(longest, inARow);
        lastFrame = Time::frame();
        ++frames;
    }
};

struct LongCameraRun : RunFixture, testing::WithParamInterface<std::tuple<Environment, int>> {
    /// Each flight, ride and throw takes its turn, on foot between them.
    static constexpr std::array kLifts{TypeItems::jetpack, TypeItems::trampoline, TypeItems::shield,
                                       TypeItems::hoverbike};
    static constexpr double kTurnSeconds = 16;

    std::map<std::string, Sighting> inside, hides;
    double start = 0;

    static std::string_view how() {
        return Modules::useRocket       ? "on the jetpack"
               : Modules::useCable      ? "on the hoverbike"
               : Modules::useTrampoline ? "thrown by a trampoline"
               : Modules::useShield     ? "on a board"
                                        : "on foot";
    }

    /// While the hero runs, flies or crashes, until the save-me box covers the scene.
    void look() {
        if (!Run::isPlaying() && !Run::isInTransit() &&
            !(Run::isOver() && !Modules::mesSaveMeBox->isActive()))
            return;
        const Sightlines seen = Sightlines::now();
        for (const auto& [sightings, names] :
             {std::pair(&inside, &seen.inside), {&hides, &seen.hides}})
            for (const std::string& name : *names) {
                const auto [sighting, isNew] = sightings->try_emplace(name);
                if (isNew)
                    sighting->second = {Time::realNow() - start, how()};
                sighting->second.see();
            }
    }

    /// Autoplays and looks at every frame, reviving the hero after each crash.
    void playFor(double seconds) {
        Autopilot& pilot = driver().pilot();
        const double end = Time::realNow() + seconds;
        while (end - Time::realNow() > Time::kTolerance) {
            driver().runUntil(
                [&] {
                    pilot.steer();
                    look();
                    return Run::isOver();
                },
                end - Time::realNow());
            if (Run::isOver()) {
                constexpr double kCrashSeconds = 3;
                driver().runUntil(
                    [&] {
                        look();
                        return Modules::mesSaveMeBox->isActive();
                    },
                    kCrashSeconds);
                revive();
            }
        }
    }

    void lift(TypeItems kind) {
        if (kind != TypeItems::shield)
            return hero().RunFunctionItem(kind, place().x, false);
        Modules::totalShields = 1;
        play("doubletap");
    }

    static std::string report(std::string_view kind, const std::map<std::string, Sighting>& found) {
        std::string lines;
        for (const auto& [piece, sighting] : found)
            lines += fmt::format("\n  {} {} from {:.1f} s {}, {} frames, {} in a row", kind, piece,
                                 sighting.second, sighting.how, sighting.frames, sighting.longest);
        return lines;
    }
};

TEST_P(LongCameraRun, SeesTheHeroFromOutsideEveryPiece) {
    std::tie(options.run, options.seed) = GetParam();
    play("until status play");
    start = Time::realNow();
    for (int second = 0; second < 60 && Modules::isTutorialPending(); ++second)
        playFor(1);
    for (int turn = 0; turn < 12; ++turn) {
        playFor(kTurnSeconds / 2);
        // No pickup of these lies in a tunnel, under its roof, nor on a bonus road.
        if (Run::isPlaying() && !Run::isAloft() && !Modules::isTunnel && !Modules::useBonus)
            lift(kLifts[size_t(turn) % kLifts.size()]);
        playFor(kTurnSeconds / 2);
    }
    const std::string faults = report("inside", inside) + report("hides", hides);
    EXPECT_TRUE(faults.empty()) << nameOf(std::get<0>(GetParam())) << ", seed "
                                << std::get<1>(GetParam()) << ":" << faults;
}

using SeeThroughTest = RunFixture;

/// Whole until just before it comes between the eye and the hero, faded while it is there, and
/// whole again once the eye has it behind the hero's back.
TEST_F(SeeThroughTest, ABarFadesAsTheHeroSlidesUnderItAndComesBack) {
    begin();
    Object& bar = *approach("bar", 0.3f).find("listObjectChilds");
    const engine::Mesh& look = *bar.get<engine::Mesh>();
    const Object& eye = CameraController::instance->object();
    play("swipe down");
    // It fades on its way, and is faded by the first frame that it comes between.
    constexpr float kFaded = 0.3f;
    constexpr int kFramesOfWarning = 4;
    std::optional<std::uint64_t> fading, between;
    secondsUntil([&] {
        const Sightlines seen = Sightlines::now();
        EXPECT_THAT(seen.hides, testing::IsEmpty()) << bar.position().z;
        if (look.color.a < 1 && !fading)
            fading = Time::frame();
        if (!seen.faded.empty() && !between) {
            between = Time::frame();
            EXPECT_LE(look.color.a, kFaded);
        }
        if (bar.position().z > 5)
            EXPECT_EQ(look.color.a, 1) << "faded too soon, " << bar.position().z << " ahead";
        return bar.position().z < eye.position().z + 1;
    });
    ASSERT_TRUE(fading && between);
    EXPECT_GE(*between - *fading, kFramesOfWarning);
    EXPECT_EQ(look.color.a, 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongCameraRun,
                         testing::Combine(testing::ValuesIn(engine::valuesOf<Environment>()),
                                          testing::Range(1, 6)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", nameOf(std::get<0>(info.param)),
                                                std::get<1>(info.param));
                         });

} // namespace
