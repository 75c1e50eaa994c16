/// The list of environments, their unlocks, and their bundles.

#include "engine/core/Bytes.h"
#include "server/http/Router.h"

#include <fmt/format.h>

#include <filesystem>
#include <map>
#include <mutex>

namespace server {
namespace {

/// The game keeps a version as a 32-bit float, which holds six digits exactly.
constexpr std::uint64_t kVersionCount = 999'999;

std::string bundlePath(const std::string& environment) {
    return fmt::format("/bundles/{}.bundle", environment);
}

engine::Path bundleFile(const Call& call, const std::string& environment) {
    return call.services.settings.bundleFolder / (environment + ".bundle");
}

/// Worked out again only when the file changes, so that a link does not read the whole bundle in
/// its transaction each time.
std::uint64_t versionOf(const engine::Path& file) {
    struct Known {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::uint64_t version = 0;
    };
    static std::mutex mutex;
    static std::map<engine::Path, Known> known;
    const auto size = file_size(file);
    const auto time = last_write_time(file);
    const std::scoped_lock lock(mutex);
    Known& entry = known[file];
    if (entry.size != size || entry.time != time || entry.version == 0)
        entry = {size, time, engine::hashBytes(engine::readFile(file)) % kVersionCount + 1};
    return entry.version;
}

std::string knownEnvironment(Call& call, const char* member) {
    return entryWithId(call.services.catalogue["environments"], call.text(member)).at("id");
}

Json list(Call& call) {
    Json list = Json::array();
    for (const Json& entry : call.services.catalogue["environments"])
        list.push_back({{"environment", entry.at("id")},
                        {"adsWatched", call.claimOf(textOf(entry, "id")).isUnlocked}});
    return list;
}

Json unlock(Call& call) {
    const std::string environment = knownEnvironment(call, "env");
    call.services.claims.setUnlocked(call.account, environment, true);
    return {{"environment", environment}, {"adsWatched", true}};
}

/// Locked environments have links too: contests and matches are played in all of them.
Json bundleLink(Call& call) {
    const std::string environment = knownEnvironment(call, "environment");
    const engine::Path file = bundleFile(call, environment);
    require(is_regular_file(file), "This environment is not available yet.");
    return {{"version", std::to_string(versionOf(file))},
            {"assetBundleUrl", call.services.address + bundlePath(environment)},
            {"environment", environment}};
}

Reply bundle(Call& call) {
    for (const Json& entry : call.services.catalogue["environments"]) {
        const engine::Path file = bundleFile(call, entry.at("id"));
        if (call.request.path == bundlePath(entry.at("id")) && is_regular_file(file))
            return {engine::readFile(file), "application/octet-stream"};
    }
    return Reply::failure(call.services.cipher, kNotFound, "Not found");
}

const Area area([](Router& router) {
    router.api("POST", "/environment/environment-list", list);
    router.api("POST", "/environment/environment-unlock", unlock);
    router.api("POST", "/asset/fetch-asset-bundle", bundleLink);
    router.outside("/bundles/", bundle);
});

} // namespace
} // namespace server
