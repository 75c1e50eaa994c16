#include "game/Scripts/View/Environments/EnvironmentManager.h"

#include "engine/content/Register.h"

COMPONENT(EnvironmentManager, Component) {
    FIELDS(CityEnvironemnt, ForestEnvironment, SeaEnvironment, SteamPunk, Tokyo, CandyLand,
           WinterWonderland, DreamDimension, CurrentEnvironemnt);
}

void EnvironmentManager::onCreate() {
    if (Instance) {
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

Ref<Object> EnvironmentManager::poolOf(Environment environment) const {
    switch (environment) {
    case Environment::City:
        return CityEnvironemnt;
    case Environment::Forest:
        return ForestEnvironment;
    case Environment::Underwater:
        return SeaEnvironment;
    case Environment::SteamPunk:
        return SteamPunk;
    case Environment::Tokyo:
        return Tokyo;
    case Environment::CandyLand:
        return CandyLand;
    case Environment::WinterWonderland:
        return WinterWonderland;
    case Environment::DreamDimension:
        return DreamDimension;
    }
    return {};
}
