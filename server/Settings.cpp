#include "server/Settings.h"

#include "server/core/Json.h"

namespace server {

Settings Settings::installed() {
    const engine::Path data = engine::installedDataFolder();
    const Json file = Json::parse(engine::readFile(data / "server" / "settings.json"));
    return {.cipherKey = file.at("cipherKey"),
            .cipherVector = file.at("cipherVector"),
            .catalogueFolder = data / "server",
            .bundleFolder = data / "bundles",
            .seed = file.at("seed"),
            .maintenance = file.at("maintenance"),
            .update = engine::enumNamed<Update>(file.at("update").get<std::string>()).value()};
}

} // namespace server
