#include "app/FramePacer.h"

#include "engine/scene/Time.h"

#include <thread>

using namespace std::chrono;

double FramePacer::awaitFrame() {
    constexpr duration<double> kFrame(1.0 / engine::Time::kFramesPerSecond);
    // After a longer stall the game slows down rather than jump the hero into an obstacle.
    constexpr duration<double> kLongestFrame(0.1);

    due_ += duration_cast<steady_clock::duration>(kFrame);
    const auto now = steady_clock::now();
    const duration<double> lateness = now - due_;
    if (lateness <= kFrame / 4) {
        std::this_thread::sleep_until(due_);
        return kFrame.count();
    }
    due_ = now;
    return std::min(kFrame + lateness, kLongestFrame).count();
}
