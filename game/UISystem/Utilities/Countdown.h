#pragma once

#include "engine/content/StringTable.h"
#include "game/Prelude.h"

/// "02:03:04". Whole days and the sign are dropped.
std::string clockText(std::chrono::milliseconds span);
/// "02H:03M:04S", or "1D:02H:03M:04S" from a day on. It is short enough not to allocate.
std::string unitClockText(std::chrono::milliseconds span);

/// Keeps the text on its object counting down to a moment. It has one timer however often it is
/// started, and that runs on while the object is inactive.
class Countdown final : public Component {
public:
    engine::StringKey heading; ///< Stands before the time, if set.
    std::string separator = ": ";
    bool showsUnits = false; ///< Writes unitClockText instead of clockText.

    /// Writes the time at once. `onEnd` is called once, at once if the moment has passed.
    /// `onLastSecond` is called whenever the time reads 00:00:01.
    void run(DateTime target, Callback<> onEnd = {}, Callback<> onLastSecond = {});
    void cancel() { cancelInvokes(); }

private:
    void tick();

    DateTime target_;
    Callback<> onEnd_, onLastSecond_;
};
