#pragma once

namespace platform {

/// The phone's vibrator, as service<Vibration>(). Where no platform provides one, as on the
/// desktop, it does nothing.
class Vibration {
public:
    virtual ~Vibration() = default;

    virtual void vibrate() {}
};

} // namespace platform
