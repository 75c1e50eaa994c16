#include "app/Application.h"

#include "app/DirectRun.h"
#include "engine/content/Library.h"
#include "engine/core/JsonRecord.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/StartUp/StartFailure.h"
#include "game/Scripts/Generals/RunState.h"
#include "platform/Settings.h"
#include "platform/desktop/Desktop.h"
#include "server/Server.h"
#include "server/core/Database.h"

#include <random>

using namespace engine;

namespace {

/// Below this, a disk that refused a write is full rather than closed to the game.
constexpr std::uintmax_t kRoomToStart = 1 << 20;

/// The folder, or the nearest above it that exists.
Path existingFolder(Path folder) {
    std::error_code failure;
    while (!std::filesystem::exists(folder, failure) && folder.has_relative_path())
        folder = folder.parent_path();
    return folder;
}

StartTrouble troubleWith(const Path& folder) {
    std::error_code failure;
    const auto space = std::filesystem::space(existingFolder(folder), failure);
    return !failure && space.available < kRoomToStart ? StartTrouble::DiskFull
                                                      : StartTrouble::Unwritable;
}

} // namespace

Application::Application(const Options& options, const Clock& clock)
    : seed_(options.seed.value_or(std::random_device()())), world_(clock, seed_) {
    const UserFolders folders = options.dataDir.empty() ? UserFolders::standard("trevanto")
                                                        : UserFolders::inside(options.dataDir);
    settings() = Settings::load(folders.data / "settings.json");
    if (!options.server.empty())
        settings().useServer(options.server);
    else if (settings().baseURL().empty())
        startLocalServer(folders, clock);

    provideStorage(folders);
    // A run in play is not stopped: the save at its end meets the same disk, and tells then.
    preferences().onUnsaved = [folder = folders.data] {
        if (Modules::statusGame != StatusGame::play &&
            troubleWith(folder) == StartTrouble::DiskFull)
            Trevanto::showFullStorage();
    };
    if (startFailure_)
        world_.provide(startFailure_);
    world_.provide(std::make_shared<Library>(installedDataFolder() / "game.pack"));
    service<Display>().size = letterbox(options.size).size;
    desktop::provideServices({.referrer = options.referrer});
    if (startFailure_)
        world_.loadScene("StartFailure");
    else if (service<Library>().has("scene", "Shell"))
        world_.loadScene("Shell");
    if (options.run && !startFailure_)
        world_.provide(std::make_shared<DirectRun>(*options.run));
}

Application::~Application() = default;

/// A server that cannot open its database means a data folder that takes no writing, which the
/// player is told of in the window, as the game cannot go on without saving.
void Application::startLocalServer(const UserFolders& folders, const Clock& clock) try {
    server::Settings serverSettings = server::Settings::from(engine::toJson(settings()));
    serverSettings.seed = seed_;
    server_ = std::make_unique<server::Server>(folders.data / "server", server::Server::kAnyPort,
                                               clock, std::move(serverSettings));
    settings().useServer(server_->address());
} catch (const server::DatabaseError& error) {
    cannotStart(folders.data, error, dynamic_cast<const server::DiskFull*>(&error) != nullptr);
} catch (const std::filesystem::filesystem_error& error) {
    cannotStart(folders.data, error, error.code() == std::errc::no_space_on_device);
}

void Application::cannotStart(const Path& folder, const std::exception& error, bool isFull) {
    Log::error("The game cannot write in its data folder: {}", error.what());
    startFailure_ = std::make_shared<StartFailure>(
        isFull ? StartTrouble::DiskFull : troubleWith(folder), folder);
}
