/*
 * Answers two questions about an environment, its bundle name and its unlocking ad's flag, from a
 * single switch, so a new environment needs just one new case.
 */
#include "game/Scripts/View/Environments/Environment.h"

#include "game/Scripts/Generals/AdPlacements.h"

namespace {

struct Facts {
    std::string_view bundleName;
    // A pointer, not a copy, so a caller reads the flag as it stands at that moment. It stays null
    // for City, Forest and Underwater.
    bool* unlockAdFlag = nullptr;
};

Facts factsOf(Environment environment) {
    switch (environment) {
    case Environment::City:
        return {"cityenvironment"};
    case Environment::Forest:
        return {"forestenvironment"};
    case Environment::Underwater:
        return {"seaenvironment"};
    case Environment::SteamPunk:
        return {"steampunk", &Modules::isSpEnvAd};
    case Environment::Tokyo:
        return {"tokyo", &Modules::isTokyoEnvAd};
    case Environment::CandyLand:
        return {"candyland", &Modules::isClEnvAd};
    case Environment::WinterWonderland:
        return {"winterwonderland", &Modules::isWWEnvAd};
    case Environment::DreamDimension:
        return {"dreamdimension", &Modules::isDreamEnvAd};
    }
    // Reached by a value outside the enum, which gets an empty name and a null flag.
    return {};
}

} // namespace

std::string_view bundleNameOf(Environment environment) {
    return factsOf(environment).bundleName;
}

bool* unlockAdFlagOf(Environment environment) {
    return factsOf(environment).unlockAdFlag;
}
