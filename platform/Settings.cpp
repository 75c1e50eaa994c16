#include "platform/Settings.h"

#include "engine/core/Error.h"
#include "engine/core/JsonRecord.h"

using namespace engine;

namespace {

void overrideFrom(const Path& file, Settings& settings) {
    try {
        readJsonInto(Json::parse(readFile(file)), settings);
    } catch (const Error& error) {
        throw Error("{}: {}", file.string(), error.what());
    }
}

} // namespace

Settings Settings::load(const Path& overrides) {
    Settings loaded;
    overrideFrom(installedDataFolder() / "settings.json", loaded);
    if (std::filesystem::exists(overrides))
        overrideFrom(overrides, loaded);
    return loaded;
}

std::string Settings::baseURL() const {
    const auto entry = std::ranges::find(config, env, &BuildConfig::env);
    return entry == config.end() ? "" : entry->baseURL;
}

void Settings::useServer(std::string_view url) {
    const std::string base(url.substr(0, url.find_last_not_of('/') + 1));
    config.insert(config.begin(), {env, base});
    visitFields(classic, [&](std::string_view, std::string& link) {
        if (link.starts_with('/'))
            link.insert(0, base);
    });
}

Settings& settings() {
    static Settings current = Settings::load();
    return current;
}
