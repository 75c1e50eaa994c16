#include "platform/desktop/SystemServices.h"

#include "engine/net/Url.h"
#include "engine/scene/Network.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "platform/Browser.h"
#include "platform/ScreenSleep.h"
#include "platform/Settings.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace desktop {
namespace {

class SystemBrowser final : public platform::Browser {
    // SDL hands the address to the desktop's opener as one argument, with no shell in between.
    bool launch(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
};

class ScreenSaver final : public platform::ScreenSleep {
    void setAllowed(bool allowed) override {
        allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }
};

bool hasLinkToOutside() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // Not knowing must not lock the player out.
    bool found = false;
    for (const ifaddrs* each = interfaces; each; each = each->ifa_next)
        found |= (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    freeifaddrs(interfaces);
    return found;
}

/// Tells the Network once a second whether this machine is connected to anything.
class Reachability final : public engine::System {
    void onPhase(engine::Phase phase) override {
        if (phase == engine::Phase::Input &&
            engine::Time::frame() % engine::Time::kFramesPerSecond == 1)
            engine::network().setOnline(hasLinkToOutside());
    }
};

} // namespace

void provideSystemServices() {
    engine::world().provide<platform::Browser>(std::make_shared<SystemBrowser>());
    engine::world().provide<platform::ScreenSleep>(std::make_shared<ScreenSaver>());
    // A server on this machine is always in reach.
    if (!engine::isLoopbackUrl(settings().baseURL()))
        engine::service<Reachability>();
}

} // namespace desktop
