#pragma once

#include "engine/core/Files.h"
#include "game/Prelude.h"
#include "game/Scripts/View/Environments/Environment.h"

/// What the preferences remember of one environment's bundle.
struct BundleInfo {
    float version = 0;               ///< As the server last announced it.
    bool isDownloadFinished = false; ///< The file on the device is that version, and whole.
};
RECORD(BundleInfo, version, isDownloadFinished)

/// The cache of environment bundles: fetches one if need be, opens it and hands out its templates.
/// They stay valid until the next launch. It is kept across scenes.
class AssetBundleManager final : public Component {
public:
    using Templates = std::vector<Ref<Object>>;
    /// Gets no templates when the bundle cannot be had.
    using OnLoaded = Callback<const Templates&, Environment>;

    static inline Ref<AssetBundleManager> instance;

    Ref<Image> loadingImage; ///< Its fill shows the download, and then the opening.

    void onCreate() override;

    static BundleInfo GetEnvBundleInfo(std::string_view name);
    /// Returns whether the text is a number; if not, nothing is stored.
    static bool SetEnvBundleVersion(std::string_view name, std::string_view version);
    static void SetEnvBundleDownloadFinished(std::string_view name, bool isFinished);

    Routine COR_DownloadAssetBundleFromURL(std::string url, std::string nameOfBundle,
                                           Environment env, OnLoaded action);
    /// Removes the file of the launch under way, so that the next one fetches it again.
    void discard(Environment env);

private:
    bool isCached(Environment env) const;
    Routine download(std::string url, Environment env);
    Routine LoadAssetBundleFromStorage(Templates& templates);
    Routine LoadAssetBundle(engine::Library& bundle, Templates& templates);

    engine::Path downloadPath;
};
