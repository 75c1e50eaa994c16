/*
 * Builds the settings from the installed settings.json: "localServer" fills the members that
 * RECORD names, and the rest are set by hand, the cipher texts from the file's top level and the
 * folders from the installed data.
 */
#include "server/Settings.h"

#include "engine/core/JsonRecord.h"

namespace server {

Settings Settings::installed() {
    const engine::Path file = engine::installedDataFolder() / "settings.json";
    return from(engine::Json::parse(engine::readFile(file)));
}

Settings Settings::from(const engine::Json& file) {
    auto settings = engine::fromJson<Settings>(file["localServer"]);
    settings.cipherKey = file["cipherKey"].asText();
    settings.cipherVector = file["cipherVector"].asText();
    settings.catalogueFolder = engine::installedDataFolder() / "server";
    settings.bundleFolder = engine::installedDataFolder() / "bundles";
    return settings;
}

} // namespace server
