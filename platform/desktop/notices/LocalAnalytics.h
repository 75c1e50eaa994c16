#pragma once

#include "platform/Analytics.h"

namespace desktop {

/// Writes each event to analytics.jsonl. There is no advertising id.
class LocalAnalytics final : public platform::Analytics {
public:
    void start() override {}
    void track(std::string_view event,
               const std::optional<platform::Properties>& properties) override;
    void requestAdvertisingId(
        engine::Callback<const std::string&, bool, const std::string&> onId) override;
};

/// Writes each event to attribution.jsonl.
class LocalAttribution final : public platform::Attribution {
public:
    void start(std::string_view, std::string_view) override {}
    void setDebugLogging(bool) override {}
    void send(std::string_view event, const platform::Properties& values) override;
};

} // namespace desktop
