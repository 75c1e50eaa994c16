#pragma once

#include "engine/core/Json.h"
#include "tools/bench/Samples.h"

#include <ctime>
#include <functional>

class Driver;

double millisecondsOn(clockid_t clock);

/// What the frames of one scene cost, by name.
class Figures {
public:
    /// Plays that many seconds twice, calling `beforeFrame` with each frame's number first: once
    /// to time the simulation alone, and once to draw a frame now and then. Returns the figures.
    static engine::Json gather(Driver& driver, int seconds,
                               const std::function<void(int frame)>& beforeFrame);

private:
    void sampleFrame(Driver& driver);
    void sampleDrawnFrame(Driver& driver);
    engine::Json summary();

    Samples simulation_, allocations_, wholeFrame_, drawCalls_, triangles_;
};
