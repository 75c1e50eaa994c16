#pragma once

#include <chrono>

/// Holds a loop at the game's frame rate, whatever the display's.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds that it is to cover.
    double awaitFrame();

private:
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};
