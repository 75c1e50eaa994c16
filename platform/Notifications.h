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
    bool bigText = false; ///< The tray shows all of a long text.
    bool showInForeground = false;
};

/// Of the default importance.
struct NotificationChannel {
    std::string id, name, description;
};

/// The phone's local notifications, and its toasts.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Both are for phones, which ask the player once and enforce the answer themselves.
    virtual void requestPermission() {}
    virtual void registerChannel(const NotificationChannel&) {}

    /// Shows it now.
    virtual void post(const Notification& notification) = 0;
    /// Takes the game's notifications out of the tray.
    virtual void clearShown() = 0;
    /// Replaces a pending one of the same id. With `repeatSeconds` 0 it shows once.
    virtual void schedule(const Notification& notification, int delaySeconds,
                          int repeatSeconds) = 0;
    virtual void cancel(int id) = 0;
    /// A line over everything, for a moment.
    virtual void toast(std::string_view text) = 0;
};

} // namespace platform
