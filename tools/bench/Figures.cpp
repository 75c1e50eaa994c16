/*
 * Turns the frames of a driven scene into one JSON object of figures. The first pass samples the
 * simulation's time and allocations in each frame; the second draws every tenth frame and samples
 * its whole time and the renderer's counts. Each kind of value collects in its own Samples, which
 * the summary reduces once both passes are over.
 */
#include "tools/bench/Figures.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "tools/bench/Allocations.h"
#include "tools/driver/Driver.h"

#include <sys/resource.h>

using engine::Json;

namespace {

/// Drawing is slow enough to be sampled.
constexpr int kFramesPerDrawing = 10;

template <class Work>
double timeOf(clockid_t clock, Work&& work) {
    const double start = millisecondsOn(clock);
    work();
    return millisecondsOn(clock) - start;
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process so far, with what
    // came before the sampling.
    return double(usage.ru_maxrss) / 1024;
}

} // namespace

double millisecondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    // Two seconds and 500,000 nanoseconds give 2000 + 0.5 = 2000.5.
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// `seconds` must be above zero: without samples the percentiles throw.
Json Figures::gather(Driver& driver, int seconds, const std::function<void(int)>& beforeFrame) {
    Figures figures;
    const int frames = seconds * engine::Time::kFramesPerSecond;
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(frame);
        figures.sampleFrame(driver);
    }
    for (int frame = 0; frame < frames; ++frame) {
        beforeFrame(frame);
        // Frames 0, 10, 20 and so on are drawn. Those between still run, unmeasured, to keep the
        // scene and `beforeFrame` in step.
        frame % kFramesPerDrawing == 0 ? figures.sampleDrawnFrame(driver) : driver.runFrames();
    }
    return figures.summary();
}

/// The simulation is timed on its thread's own clock, which other programs disturb least.
void Figures::sampleFrame(Driver& driver) {
    const size_t allocationsBefore = allocationCount();
    const double simulation = timeOf(CLOCK_THREAD_CPUTIME_ID, [&] { driver.runFrames(); });
    // The difference is taken before either sample is stored, so the growth of the sample lists is
    // not counted as the frame's.
    allocations_.add(double(allocationCount() - allocationsBefore));
    simulation_.add(simulation);
}

void Figures::sampleDrawnFrame(Driver& driver) {
    auto& renderer = engine::service<engine::Renderer>();
    wholeFrame_.add(timeOf(CLOCK_MONOTONIC, [&] {
        driver.runFrames();
        renderer.drawUnseen();
    }));
    drawCalls_.add(renderer.stats().drawCalls);
    triangles_.add(renderer.stats().triangles);
}

// A frame's length in milliseconds over its mean cost gives the speed: at 60 frames a second and a
// mean of 0.25 ms, 16.67 / 0.25 is about 67 times real time. Percentile 100 is the largest value.
Json Figures::summary() {
    return Json::object(
        {{"timesRealTime", 1e3 / engine::Time::kFramesPerSecond / simulation_.mean()},
         {"simulationP99Ms", simulation_.percentile(99)},
         {"frameMedianMs", wholeFrame_.percentile(50)},
         {"mostDrawCalls", drawCalls_.percentile(100)},
         {"mostTriangles", triangles_.percentile(100)},
         {"medianAllocations", allocations_.percentile(50)},
         {"peakMegabytes", peakMegabytes()}});
}
