#pragma once

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/core/Json.h"

#include <functional>

/// The real game with no window, played by commands (docs/driver.md). With the local server it runs
/// on a virtual clock as fast as it can; with another server, in real time.
class Driver {
public:
    /// Runs the first frame, so the shell is loaded.
    explicit Driver(const Options& options);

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
    /// Throws when the game uses a server outside this process.
    server::Server& server() const;

private:
    bool isInRealTime_;
    engine::VirtualClock virtualClock_;
    engine::SystemClock systemClock_;
    FramePacer pacer_;
    Application application_;
};
