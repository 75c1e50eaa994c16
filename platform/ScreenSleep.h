#pragma once

namespace platform {

/// Whether the screen may switch itself off while the player touches nothing. This base has no
/// screen.
class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;

    virtual void setAllowed(bool /*allowed*/) {}
};

} // namespace platform
