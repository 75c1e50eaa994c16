#include "app/Application.h"

#include "app/DirectRun.h"
#include "engine/content/Library.h"
#include "engine/core/JsonRecord.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/storage/Storage.h"
#include "platform/Settings.h"
#include "platform/desktop/Desktop.h"
#include "server/Server.h"

#include <random>

using namespace engine;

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
    world_.provide(std::make_shared<Library>(installedDataFolder() / "game.pack"));
    service<Display>().size = letterbox(options.size).size;
    desktop::provideServices({.referrer = options.referrer});
    if (service<Library>().has("scene", "Shell"))
        world_.loadScene("Shell");
    if (options.run)
        world_.provide(std::make_shared<DirectRun>(*options.run));
}

Application::~Application() = default;

void Application::startLocalServer(const UserFolders& folders, const Clock& clock) {
    server::Settings serverSettings = server::Settings::from(engine::toJson(settings()));
    serverSettings.seed = seed_;
    server_ = std::make_unique<server::Server>(folders.data / "server", server::Server::kAnyPort,
                                               clock, std::move(serverSettings));
    settings().useServer(server_->address());
}
