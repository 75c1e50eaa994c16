#pragma once

#include "app/Options.h"
#include "engine/scene/World.h"
#include "engine/storage/UserFolders.h"

struct StartFailure;

namespace server {
class Server;
}

/// The whole game without its window: settings, local server, world and desktop services, wired
/// together. Its first frame loads the shell, or, when the data folder takes no writing, a scene
/// that tells the player so. The clock must outlive it.
class Application {
public:
    Application(const Options& options, const engine::Clock& clock);
    ~Application();

    engine::World& world() { return world_; }
    /// Null when the game uses a server outside this process.
    server::Server* localServer() const { return server_.get(); }

private:
    void startLocalServer(const engine::UserFolders& folders, const engine::Clock& clock);
    void cannotStart(const engine::Path& folder, const std::exception& error, bool isFull);

    std::uint64_t seed_;
    std::unique_ptr<server::Server> server_;     ///< Outlives the world, whose requests it answers.
    std::shared_ptr<StartFailure> startFailure_; ///< Set when the data folder takes no writing.
    engine::World world_;
};
