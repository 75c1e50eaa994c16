#pragma once

#include "engine/core/Files.h"
#include "engine/scene/System.h"
#include "game/Scripts/View/Environments/Environment.h"

#include <memory>

namespace engine {
class Library;
}

/// What --run does: once the shell has made its services, it builds an environment's pool from the
/// bundle of this build and opens the run, with no sign-in, download or loading screen.
class DirectRun final : public engine::System {
public:
    /// Throws Error when the environment has no bundle.
    explicit DirectRun(Environment environment);
    DirectRun(Environment environment, const engine::Path& bundle);
    ~DirectRun() override;

    static engine::Path bundleOf(Environment environment);
    static bool hasBundle(Environment environment);
    engine::Library& bundle() const { return *bundle_; }

    void onPhase(engine::Phase phase) override;

private:
    void buildPool();

    Environment environment_;
    std::unique_ptr<engine::Library> bundle_;
    bool isOpen_ = false;
};
