/*
 * Fetches, caches and opens the bundles that hold the environments' templates. The preferences
 * keep a version and a finished flag for each environment, and these decide whether the file on
 * the device is reused or downloaded anew. COR_DownloadAssetBundleFromURL goes from that check
 * through the download and the opening to its action, which receives an empty list after an error.
 * The steps share downloadPath, so launches must not overlap.
 */
#include "game/Scripts/View/Loading/AssetBundleManager.h"

#include "engine/content/Library.h"
#include "engine/content/Register.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Strings.h"
#include "engine/scene/Network.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/BundleVersions.h"
#include "game/UISystem/SingletonBehaviour.h"

#include <cmath>

using engine::Library, engine::preferences;

namespace {

constexpr std::string_view kFolder = "newassetBundles";

std::string keyOf(std::string_view name) {
    return fmt::format("{}BundleInfo", name);
}

void store(std::string_view name, const BundleInfo& info) {
    preferences().setString(keyOf(name), engine::toJsonText(info));
    preferences().commit();
}

std::optional<float> parseVersion(std::string_view text) {
    const std::optional<float> version = engine::parseNumber<float>(text);
    // NaN would never equal the stored version, so each announcement of it would look like a new
    // one and force another download.
    if (!version || !std::isfinite(*version))
        return std::nullopt;
    return version;
}

} // namespace

COMPONENT(AssetBundleManager, Component) {
    REQUIRED(loadingImage);
}

void AssetBundleManager::onCreate() {
    // After this call instance may be an earlier manager and not this object, which is why the
    // next line writes through it.
    claimInstance(instance, *this);
    instance->loadingImage = loadingImage; // The first one's went with its shell.
}

// A missing or unreadable record yields version 0 and not finished, so the environment simply
// counts as not cached.
BundleInfo AssetBundleManager::GetEnvBundleInfo(std::string_view name) try {
    const std::string text = preferences().getString(keyOf(name));
    return text.empty() ? BundleInfo() : engine::fromJsonText<BundleInfo>(text);
} catch (const engine::Error&) {
    return {};
}

bool AssetBundleManager::SetEnvBundleVersion(std::string_view name, std::string_view version) {
    const std::optional<float> number = parseVersion(version);
    // An unchanged version leaves the record alone and keeps its finished flag. If 3 is stored as
    // finished and the server announces 4, the record becomes 4, not finished, and the next load
    // downloads.
    if (!number)
        Log::warning("Failed to parse version: ");
    else if (*number != GetEnvBundleInfo(name).version)
        store(name, {*number, false});
    return number.has_value();
}

void AssetBundleManager::SetEnvBundleDownloadFinished(std::string_view name, bool isFinished) {
    store(name, {GetEnvBundleInfo(name).version, isFinished});
}

Routine AssetBundleManager::COR_DownloadAssetBundleFromURL(std::string url,
                                                           std::string nameOfBundle,
                                                           Environment env, OnLoaded action) {
    // Lets go of the last launch's library before its file can be replaced or opened again.
    Trevanto::api().ForUnloadAsset.reset();
    downloadPath = engine::dataFolder() / kFolder / nameOfBundle;
    loadingImage->fillAmount = 0;
    Templates templates;
    try {
        if (isCached(env))
            Log::info("load from storage");
        else
            co_await download(url, env);
        co_await LoadAssetBundleFromStorage(templates);
    } catch (const std::exception& error) {
        Log::error("Download AssetBundle Error {}", error.what());
        // Templates loaded before the error are dropped, so the receiver gets the full set or
        // none.
        templates.clear();
    }
    action(templates, env);
}

// The flag alone is not enough: the stored version must equal the one held in memory, and the file
// must still exist. downloadPath has to be set for this environment beforehand.
bool AssetBundleManager::isCached(Environment env) const {
    const BundleInfo info = GetEnvBundleInfo(nameOf(env));
    return info.isDownloadFinished && info.version == Modules::bundleVersionOf(env) &&
           exists(downloadPath);
}

// downloadPath belongs to the latest launch, so env must be the environment of that launch. The
// flag goes first, so a file that cannot be removed is still not reused; a removal error is
// ignored.
void AssetBundleManager::discard(Environment env) {
    SetEnvBundleDownloadFinished(nameOf(env), false);
    std::error_code ignored;
    remove(downloadPath, ignored);
}

Routine AssetBundleManager::download(std::string url, Environment env) {
    // The record stays unfinished until the response has proved good, so a transfer that breaks
    // off is not taken for a whole file.
    discard(env);
    // Brings the version in memory up to the stored one; without this isCached would go on
    // refusing the new file.
    Modules::bundleVersionOf(env) = GetEnvBundleInfo(nameOf(env)).version;
    create_directories(downloadPath.parent_path());
    const auto exchange = engine::network().send({.url = url, .downloadTo = downloadPath});
    while (!exchange->isDone()) {
        loadingImage->fillAmount = exchange->progress();
        co_await nextFrame();
    }
    if (!exchange->response().ok())
        throw engine::Error("{}", exchange->response().error);
    SetEnvBundleDownloadFinished(nameOf(env), true);
}

Routine AssetBundleManager::LoadAssetBundleFromStorage(Templates& templates) {
    const auto bundle = std::make_shared<Library>(downloadPath, &service<Library>());
    Log::info("data is done");
    // This shared pointer keeps the library open after the routine has ended, while the pool still
    // uses its templates.
    Trevanto::api().ForUnloadAsset = bundle;
    co_await LoadAssetBundle(*bundle, templates);
}

// One template a frame keeps the loading screen moving.
Routine AssetBundleManager::LoadAssetBundle(Library& bundle, Templates& templates) {
    const std::vector<std::string> names = bundle.namesOf("template");
    for (const std::string& name : names) {
        templates.emplace_back(bundle.loadTemplate(name));
        // With four templates the fill goes 0.25, 0.5, 0.75, 1. A bundle without any skips the
        // loop, and the empty list counts as a failure for LoadController.
        loadingImage->fillAmount = float(templates.size()) / float(names.size());
        co_await nextFrame();
    }
    Log::info("Total elements:{}", templates.size());
}
