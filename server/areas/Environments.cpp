/// The list of environments, their unlocks, and their bundles.

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "server/http/Router.h"

#include <fmt/format.h>
#include <sys/stat.h>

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

/// What changes with a file's content: its length and modification time can be set back by a
/// copy that keeps them, but not the time of its last change, nor the file it now is.
struct Stamp {
    off_t size = 0;
    timespec modified{};
    timespec changed{};
    ino_t inode = 0;
    dev_t device = 0;

    static Stamp of(const engine::Path& file) {
        struct stat status{};
        if (stat(file.c_str(), &status) != 0)
            throw engine::Error("cannot read {}", file.string());
        return {status.st_size, status.st_mtim, status.st_ctim, status.st_ino, status.st_dev};
    }
    bool operator==(const Stamp& other) const {
        const auto same = [](timespec a, timespec b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return size == other.size && same(modified, other.modified) &&
               same(changed, other.changed) && inode == other.inode && device == other.device;
    }
};

/// Worked out again only when the file changes, so that a link does not read the whole bundle in
/// its transaction each time.
std::uint64_t versionOf(const engine::Path& file) {
    struct Known {
        Stamp stamp;
        std::uint64_t version = 0;
    };
    static std::mutex mutex;
    static std::map<engine::Path, Known> known;
    const Stamp stamp = Stamp::of(file);
    const std::scoped_lock lock(mutex);
    Known& entry = known[file];
    if (!(entry.stamp == stamp) || entry.version == 0)
        entry = {stamp, engine::hashBytes(engine::readFile(file)) % kVersionCount + 1};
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
