/*
 * Holds which environment a run uses and rebuilds the object that carries its chunk pool. Changing
 * the environment leaves the existing pool alone; that takes a call to renewPool.
 */
#include "game/Scripts/View/Environments/EnvironmentManager.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"

COMPONENT(EnvironmentManager, Component) {
    FIELDS(CurrentEnvironemnt);
}

void EnvironmentManager::onCreate() {
    if (Instance) {
        // Returns before Instance is touched, so the first manager stays the current one.
        object().destroy();
        return;
    }
    Instance = this;
    object().keepAcrossScenes();
}

void EnvironmentManager::changeEnvironment(Environment environment) {
    if (nameOf(environment).empty())
        return;
    CurrentEnvironemnt = environment;
}

Object& EnvironmentManager::renewPool(Environment environment) {
    if (pool_)
        pool_->destroy();
    pool_ = Object::create(fmt::format("{}Pool", nameOf(environment)));
    pool_->add<CreatePoolTerrains>();
    return *pool_;
}
