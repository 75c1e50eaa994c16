/*
 * Derives the share link and the Modules::IsLive flag from the build's environment; the flag is
 * set on creation, before onStart deals with the logger.
 */
#include "game/GlobalScript/BuildConfigurator.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Player.h"
#include "game/UISystem/Diagnostics/DisableLoggerBuild.h"

COMPONENT(BuildConfigurator, Component) {}

const std::string& BuildConfigurator::gameUrl() {
    const ShareLinks& links = settings().shareLinks;
    // Any environment other than Live and Test gets the staging link.
    return env() == BuildEnv::Live   ? links.live
           : env() == BuildEnv::Test ? links.test
                                     : links.staging;
}

void BuildConfigurator::onCreate() {
    Modules::IsLive = env() == BuildEnv::Live;
}

void BuildConfigurator::onStart() {
    Trevanto::DisableLoggerBuild::DisableLoggerOutsideOfEditor();
}
