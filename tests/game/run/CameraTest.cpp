// Every frame of a run shows the hero, from an eye that is inside no piece of the track.

#include "game/Scripts/Generals/Wallet.h"
#include "tests/game/run/RunFixture.h"
#include "tools/driver/Sightlines.h"
#include "tools/driver/autoplay/Autopilot.h"

namespace {

/// Where a piece was first listed, and for how many frames.
struct Sighting {
    double second = 0;
    int frames = 0;
};

struct LongCameraRun : RunFixture, testing::WithParamInterface<std::tuple<Environment, int>> {
    /// Each flight, ride and throw takes its turn on foot as well.
    static constexpr std::array kLifts{TypeItems::jetpack, TypeItems::trampoline, TypeItems::shield,
                                       TypeItems::hoverbike};
    static constexpr double kTurnSeconds = 16;

    std::map<std::string, Sighting> sightings;
    double start = 0;

    void look() {
        if (!Run::isPlaying() && !Run::isInTransit())
            return;
        const Sightlines seen = Sightlines::now();
        for (const auto& [kind, names] :
             {std::pair("inside", &seen.inside), {"hides", &seen.hides}})
            for (const std::string& name : *names) {
                const auto [sighting, isNew] =
                    sightings.try_emplace(fmt::format("{} {}", kind, name));
                if (isNew)
                    sighting->second.second = Time::realNow() - start;
                ++sighting->second.frames;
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
                play("wait 1");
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

    std::string report() const {
        std::string lines;
        for (const auto& [piece, sighting] : sightings)
            lines += fmt::format("\n  {} from {:.1f} s, {} frames", piece, sighting.second,
                                 sighting.frames);
        return lines;
    }
};

TEST_P(LongCameraRun, SeesTheHeroFromOutsideEveryPiece) {
    std::tie(options.run, options.seed) = GetParam();
    play("until status play");
    start = Time::realNow();
    for (int second = 0; second < 60 && Modules::isTutorialPending(); ++second)
        playFor(1);
    for (int turn = 0; turn < 8; ++turn) {
        playFor(kTurnSeconds / 2);
        if (Run::isPlaying() && !Run::isAloft())
            lift(kLifts[size_t(turn) % kLifts.size()]);
        playFor(kTurnSeconds / 2);
    }
    EXPECT_TRUE(sightings.empty()) << nameOf(std::get<0>(GetParam())) << ", seed "
                                   << std::get<1>(GetParam()) << ":" << report();
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongCameraRun,
                         testing::Combine(testing::ValuesIn(engine::valuesOf<Environment>()),
                                          testing::Range(1, 4)),
                         [](const auto& info) {
                             return fmt::format("{}_{}", nameOf(std::get<0>(info.param)),
                                                std::get<1>(info.param));
                         });

} // namespace
