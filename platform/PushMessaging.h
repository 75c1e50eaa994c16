#pragma once

#include "engine/scene/Event.h"

#include <optional>
#include <string>

namespace platform {

struct PushMessage {
    struct Notice {
        std::string title, body;
    };

    std::string From;
    std::vector<std::pair<std::string, std::string>> data;
    std::optional<Notice> notification; ///< None in a message that only carries data.
};

/// The phone's push service. Everything arrives on the main thread.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// Answers with the empty text when the service can be used, else with the reason.
    virtual void checkDependencies(engine::Callback<const std::string&> onStatus) = 0;
    /// Answers with nothing when the request fails.
    virtual void requestToken(engine::Callback<const std::optional<std::string>&> onToken) = 0;

    /// The service has replaced the device's token.
    engine::Event<const std::string&> tokenReceived;
    /// Messages go to the listener given last, and wait while it is gone.
    engine::Callback<const PushMessage&> onMessage;
};

} // namespace platform
