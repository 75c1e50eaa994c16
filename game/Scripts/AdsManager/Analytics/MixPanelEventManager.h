#pragma once

#include "game/Prelude.h"
#include "platform/Analytics.h"

namespace Trevanto::Analytics {

/// Starts product analytics and sends its events. Features go through MixPanelCoreEvents.
class MixPanelEventManager final : public Component {
public:
    static inline Ref<MixPanelEventManager> Instance;

    bool IsTesting = false; ///< Events are only logged.

    void onCreate() override;
    void onStart() override { OpenFirstTime(); }

    void InitializeMixpanel() const;
    void TrackEvent(std::string_view name, const std::optional<platform::Properties>& map) const;

private:
    void OpenFirstTime();
    void OnAdvertisingIdReceived(const std::string& id, bool isTrackingEnabled,
                                 const std::string& error);
};

} // namespace Trevanto::Analytics
