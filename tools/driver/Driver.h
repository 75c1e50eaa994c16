#pragma once

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/core/Json.h"
#include "engine/scene/Time.h"

#include <functional>
#include <memory>

class Autopilot;

/// The real game with no window, played by commands (docs/driver.md). With the local server it runs
/// on a virtual clock as fast as it can; with another server, in real time.
class Driver {
public:
    /// Runs the first frame, so the shell is loaded.
    explicit Driver(const Options& options);
    ~Driver();

    /// Runs one command and returns its answer. Throws Error when it fails.
    engine::Json run(std::string_view line);

    void runFrames(int count = 1);
    void runSeconds(double seconds);
    /// Runs frames until the condition holds, for `seconds` at most. Returns whether it does.
    bool runUntil(const std::function<bool()>& condition, double seconds);

    engine::Json state() const;

    /// Jumps the wall clock. Throws in real time.
    void skip(std::chrono::duration<double> span);
    bool isInRealTime() const { return isInRealTime_; }
    /// On the virtual clock, frames as long as those of a machine too busy to keep the rate.
    void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
    /// Throws when the game uses a server outside this process.
    server::Server& server() const;
    /// The one that plays every autoplay call of this game, as it remembers when a slide ends.
    Autopilot& pilot() { return *pilot_; }

private:
    bool isInRealTime_;
    double frameSeconds_ = 1.0 / engine::Time::kFramesPerSecond;
    engine::VirtualClock virtualClock_;
    engine::SystemClock systemClock_;
    FramePacer pacer_;
    Application application_;
    std::unique_ptr<Autopilot> pilot_;
};
