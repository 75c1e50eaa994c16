#pragma once

#include "platform/Ads.h"

namespace desktop {

/// Ads without an ad network: each is an AdPlaceholder. The setting ads.behaviour makes them fail
/// to show or fail to load.
class LocalAds final : public platform::Ads {
public:
    void initialize(engine::Callback<const AdapterStates&> onReady) override;
    void setConsent(int, std::string_view, std::string_view) override {}
    void load(Format format, const std::string& unitId,
              const std::map<std::string, std::string>& extras, OnLoaded onLoaded) override;
    void openInspector() override {}
};

} // namespace desktop
