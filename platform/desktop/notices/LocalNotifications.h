#pragma once

#include "engine/core/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/System.h"
#include "platform/Notifications.h"

#include <map>

namespace desktop {

/// Writes notifications to notifications.jsonl, and shows as a toast those that fall due while the
/// game is running.
class LocalNotifications final : public platform::Notifications, public engine::System {
public:
    void post(const platform::Notification& notification) override;
    void clearShown() override { toastEnd_ = 0; }
    void schedule(const platform::Notification& notification, int delaySeconds,
                  int repeatSeconds) override;
    void cancel(int id) override { pending_.erase(id); }
    void toast(std::string_view text) override;

    void onPhase(engine::Phase phase) override;

private:
    struct Pending {
        std::string line;
        engine::DateTime due;
        std::chrono::seconds period{};
    };

    std::map<int, Pending> pending_;
    engine::Ref<engine::Object> toast_;
    double toastEnd_ = 0;
};

} // namespace desktop
