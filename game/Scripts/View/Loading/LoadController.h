#pragma once

#include "game/Scripts/View/Loading/AssetBundleManager.h"

/// Takes a launch from its bundle link to the run scene: has the bundle fetched, has a fresh pool
/// build its chunks, and shows how far that has come.
class LoadController final : public Component {
public:
    static inline Ref<LoadController> Instance;

    Ref<Image> imgProgress;
    Ref<Object> poolOthers; ///< A template; its one copy serves every run.
    std::string assetBundleLinks;

    void onCreate() override { Instance = this; }

    void DownloadAssetBundle(Environment env);
    /// Tells the player that the content cannot be loaded, and returns to the hub.
    static void giveUp();

private:
    void GetObjectList(const AssetBundleManager::Templates& templates, Environment env);
    Routine CallRun(Environment env);
    Routine CheckProgress();
    void NextScene();
    void reject(Environment env);
};
