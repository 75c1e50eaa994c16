/*
 * Ties the preferences and folders to the current world as services. Each accessor goes through
 * storageService, which sets up a scratch folder if nothing has been provided yet.
 */
#include "engine/storage/Storage.h"

#include "engine/core/TempFolder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CommitOnFocusLoss final : public System {
    void onPhase(Phase) override {}
    void onFocus(bool hasFocus) override {
        if (!hasFocus)
            preferences().commit();
    }
};

template <class T>
T& storageService() {
    if (!world().findService<Preferences>())
        provideStorage(UserFolders::inside(service<TempFolder>().path()));
    // TempFolder is made before Preferences and services end latest first, so the last commit
    // still finds its folder.
    return service<T>();
}

} // namespace

void provideStorage(UserFolders folders) {
    std::error_code reportedByTheFirstWrite;
    std::filesystem::create_directories(folders.data, reportedByTheFirstWrite);
    FileReplacer::removeDrafts(folders.data);
    world().provide(std::make_shared<Preferences>(folders.data / "preferences"));
    // The folders are moved only here, after their last use above.
    world().provide(std::make_shared<UserFolders>(std::move(folders)));
    // Asking for it creates it, which enrols it among the systems that World::setFocus tells.
    service<CommitOnFocusLoss>();
}

Preferences& preferences() {
    return storageService<Preferences>();
}

const Path& dataFolder() {
    return storageService<UserFolders>().data;
}

const Path& cacheFolder() {
    return storageService<UserFolders>().cache;
}

} // namespace engine
