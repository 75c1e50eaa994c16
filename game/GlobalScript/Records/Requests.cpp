/*
 * Fills the request records whose values come from the device: its description and the stored push
 * token.
 */
#include "game/GlobalScript/Records/Requests.h"

#include "engine/scene/World.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/GameData.h"
#include "platform/Device.h"

namespace Trevanto {

DeviceDetails DeviceDetails::ofThisDevice() {
    const auto& device = engine::service<platform::Device>();
    // The placeholder name "<unknown>" is sent as an empty text.
    return {device.name == "<unknown>" ? "" : device.name, device.model, device.operatingSystem,
            std::string(engine::nameOf(device.family))};
}

LoginData LoginData::withPushToken() {
    return {.firebase_id = engine::preferences().getString(GameData::kPushTokenKey)};
}

} // namespace Trevanto
