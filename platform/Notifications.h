#pragma once

#include "engine/core/Color.h"

#include <string>

namespace platform {

struct Notification {
    int id = 0;
    std::string title, text;
    std::string channel;
    std::string largeIcon;
    engine::Color color;
    bool sound = true, vibration = true, lights = true;
};

/// The phone's local notifications, and its toasts.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces a pending one of the same id. With `repeatSeconds` 0 it shows once.
    virtual void schedule(const Notification& notification, int delaySeconds,
                          int repeatSeconds) = 0;
    virtual void cancel(int id) = 0;
    /// A line over everything, for a moment.
    virtual void toast(std::string_view text) = 0;
};

} // namespace platform
