#include "tools/bench/Measure.h"

#include "app/DirectRun.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "tools/bench/Allocations.h"
#include "tools/driver/Driver.h"
#include "tools/driver/autoplay/Autopilot.h"

#include <sys/resource.h>

#include <ctime>
#include <numeric>

using engine::Json;

namespace {

/// Drawing is slow enough to be sampled.
constexpr int kFramesPerDrawing = 10;

double millisecondsOn(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

template <class Work>
double timeOf(clockid_t clock, Work&& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

class Samples {
public:
    void add(double value) { values_.push_back(value); }
    double mean() const {
        return std::reduce(values_.begin(), values_.end()) / double(values_.size());
    }
    double percentile(int percent) {
        std::ranges::sort(values_);
        return values_.at((values_.size() - 1) * size_t(percent) / 100);
    }

private:
    std::vector<double> values_;
};

struct Figures {
    Samples simulation, allocations, wholeFrame, drawCalls, triangles;
};

/// The simulation is timed on its thread's own clock, which other programs disturb least.
void sampleFrame(Driver& driver, Figures& figures) {
    const size_t allocationsBefore = allocationCount();
    const double simulation = timeOf(CLOCK_THREAD_CPUTIME_ID, [&] { driver.runFrames(); });
    figures.allocations.add(double(allocationCount() - allocationsBefore));
    figures.simulation.add(simulation);
}

void sampleDrawnFrame(Driver& driver, Figures& figures) {
    engine::Renderer& renderer = service<engine::Renderer>();
    figures.wholeFrame.add(timeOf(CLOCK_MONOTONIC, [&] {
        driver.runFrames();
        renderer.drawUnseen();
    }));
    figures.drawCalls.add(renderer.stats().drawCalls);
    figures.triangles.add(renderer.stats().triangles);
}

int framesFromSwipeToMove(Driver& driver) {
    const float before = Modules::mainCharacter->position().x;
    const auto start = Time::frame();
    driver.run("swipe left");
    driver.runUntil([&] { return Modules::mainCharacter->position().x != before; }, 1);
    return int(Time::frame() - start);
}

/// Calls `runFrame` with the number of each frame.
template <class RunFrame>
void playAtTopSpeed(int seconds, RunFrame&& runFrame) {
    Autopilot pilot;
    for (int frame = 0; frame < seconds * Time::kFramesPerSecond; ++frame) {
        if (Run::isOver())
            throw engine::Error("the hero crashed");
        if (Run::isPlaying())
            Modules::speedGame = Modules::maxSpeedGame;
        pilot.steer();
        runFrame(frame);
    }
}

double peakMegabytes() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

Json measureRun(Environment environment, int seconds, const engine::Path& dataDir) {
    const double launch = millisecondsOn(CLOCK_MONOTONIC);
    Driver driver({.dataDir = dataDir});
    service<engine::Renderer>().drawUnseen();
    const double firstFrame = millisecondsOn(CLOCK_MONOTONIC) - launch;

    world().provide(std::make_shared<DirectRun>(environment));
    driver.run("until status play");
    const int swipeFrames = framesFromSwipeToMove(driver);
    driver.run("autoplay 20"); // Past the tutorial and its empty track.

    Figures figures;
    playAtTopSpeed(seconds, [&](int) { sampleFrame(driver, figures); });
    playAtTopSpeed(seconds, [&](int frame) {
        frame % kFramesPerDrawing == 0 ? sampleDrawnFrame(driver, figures) : driver.runFrames();
    });
    return Json::object(
        {{"timesRealTime", 1e3 / Time::kFramesPerSecond / figures.simulation.mean()},
         {"simulationP99Ms", figures.simulation.percentile(99)},
         {"frameMedianMs", figures.wholeFrame.percentile(50)},
         {"mostDrawCalls", figures.drawCalls.percentile(100)},
         {"mostTriangles", figures.triangles.percentile(100)},
         {"medianAllocations", figures.allocations.percentile(50)},
         {"swipeFrames", swipeFrames},
         {"firstFrameMs", firstFrame},
         {"peakMegabytes", peakMegabytes()}});
}
