/*
 * Starts a run straight from an environment's bundle, once. Each phase is ignored until a Finish
 * phase finds an EnvironmentManager; that call then sets the environment, builds the terrain pool
 * from the bundle's templates, fills in the shared Modules state and loads the run scene last.
 */
#include "app/DirectRun.h"

#include "engine/content/Library.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"
#include "game/UISystem/PageNames.h"

using engine::Library;

DirectRun::DirectRun(Environment environment) : DirectRun(environment, bundleOf(environment)) {}

DirectRun::DirectRun(Environment environment, const engine::Path& bundle)
    : environment_(environment), bundle_(std::make_unique<Library>(bundle, &service<Library>())) {}

DirectRun::~DirectRun() = default;

engine::Path DirectRun::bundleOf(Environment environment) {
    return engine::installedDataFolder() / "bundles" /
           fmt::format("{}.bundle", nameOf(environment));
}

bool DirectRun::hasBundle(Environment environment) {
    return std::filesystem::exists(bundleOf(environment));
}

void DirectRun::onPhase(engine::Phase phase) {
    // The exchange is tested last, so isOpen_ turns true only in a call that goes on to open the
    // run. Finish phases before the manager exists leave it false and try again.
    if (phase != engine::Phase::Finish || !EnvironmentManager::Instance ||
        std::exchange(isOpen_, true))
        return;
    EnvironmentManager::Instance->CurrentEnvironemnt = environment_;
    buildPool();
    Modules::poolOthers = instantiate(service<Library>().loadTemplate("PoolOthers"));
    Modules::IsEvent = "0";
    Modules::autoTapPlay = true;
    world().loadScene(kRunScene);
}

void DirectRun::buildPool() {
    Modules::poolTerrains = Modules::currentPooTerrains = Object::create("DirectRunPool");
    auto& pool = Modules::poolTerrains->add<CreatePoolTerrains>();
    for (const std::string& name : bundle_->namesOf("template"))
        pool.listTypeTerrain.emplace_back(bundle_->loadTemplate(name));
    pool.CallStart();
    // Steps the pool by hand within this call, so that runTime has reached totalObject before the
    // run scene is loaded.
    while (pool.runTime < pool.totalObject)
        pool.onStep();
}
