/*
 * Starts the analytics service, passes events to it, and reports a first launch exactly when the
 * stored flag is not yet 1. onCreate sets up the instance and the service before onStart reports
 * anything, because the events come back through MixPanelCoreEvents to this same instance. With
 * IsTesting set, the service is not started and TrackEvent logs the name alone, without the
 * properties.
 */
#include "game/Scripts/AdsManager/Analytics/MixPanelEventManager.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/UISystem/SingletonBehaviour.h"
#include "platform/Device.h"

namespace Trevanto::Analytics {
namespace {

constexpr std::string_view kOpenedKey = "IsOpenedFirstTime";

// Falls back on the device family's name when the operating system's text is empty.
std::string platformName() {
    const platform::Device& device = service<platform::Device>();
    return device.operatingSystem.empty() ? std::string(nameOf(device.family))
                                          : device.operatingSystem;
}

} // namespace

COMPONENT(MixPanelEventManager, Component) {
    FIELDS(IsTesting);
}

void MixPanelEventManager::onCreate() {
    claimInstance(Instance, *this);
    InitializeMixpanel();
}

void MixPanelEventManager::InitializeMixpanel() const {
    if (!IsTesting)
        service<platform::Analytics>().start();
}

void MixPanelEventManager::TrackEvent(std::string_view name,
                                      const std::optional<platform::Properties>& map) const {
    if (IsTesting)
        Log::info("{}", name);
    else
        service<platform::Analytics>().track(name, map);
}

void MixPanelEventManager::OpenFirstTime() {
    Log::info("<size=16><color=green> OpenFirstTime </color></size>");
    if (engine::preferences().getInt(kOpenedKey) == 1)
        return;
    // Set before the events are sent, so a later launch returns early even if the id request never
    // answered.
    engine::preferences().setInt(kOpenedKey, 1);
    MixPanelCoreEvents::TrackFirstOpen(engine::formatTime(Time::localNow(), "MM/dd/yyyy HH:mm:ss"),
                                       platformName(), api().versionCode);
    service<platform::Analytics>().requestAdvertisingId(
        {this, &MixPanelEventManager::OnAdvertisingIdReceived});
}

void MixPanelEventManager::OnAdvertisingIdReceived(const std::string& id, bool isTrackingEnabled,
                                                   const std::string& error) {
    if (id.empty() || !isTrackingEnabled)
        Log::warning("<color=yellow> Failed to get </color>{}", error);
    else
        Log::info("<color=green> Advertising Id : </color>");
    // Sent whether or not an id was obtained; the branches above differ only in what they log.
    MixPanelCoreEvents::TrackAppInstalled("Null", "Null", "Null", id, platformName());
}

} // namespace Trevanto::Analytics
