#pragma once

#include "engine/scene/Callback.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

using Properties = std::vector<std::pair<std::string, std::string>>;

/// The product-analytics service. Sending is fire and forget.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void start() = 0;
    virtual void track(std::string_view event, const std::optional<Properties>& properties) = 0;
    /// Answers with the id, whether tracking is allowed, and an error.
    virtual void
    requestAdvertisingId(engine::Callback<const std::string&, bool, const std::string&> onId) = 0;
};

/// The install-attribution service. Sending is fire and forget.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void start(std::string_view developerKey, std::string_view appId) = 0;
    virtual void setDebugLogging(bool isOn) = 0;
    virtual void send(std::string_view event, const Properties& values) = 0;
};

} // namespace platform
