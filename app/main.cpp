/*
 * Opens the window, builds the application and repeats one frame until the world wants to quit:
 * wait, take events, run the world, draw. An exception that leaves this loop or the start-up is
 * printed, and the process returns 1.
 */
#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Speaker.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "platform/desktop/SystemServices.h"
#include "platform/desktop/WindowEvents.h"

using namespace engine;

namespace {

void play(const Options& options) {
    Window window("Trevanto", options.size);
    // Declared before the application, so it is destroyed after it, as Application requires of its
    // clock.
    const SystemClock clock;
    const Application application(options, clock);
    service<Mixer>().connect(Speaker::openDefault());
    desktop::provideSystemServices();
    for (FramePacer pacer; !world().wantsToQuit();) {
        const double seconds = pacer.awaitFrame();
        desktop::pumpEvents(window);
        world().runFrame(seconds);
        guarded("drawing", [&] { service<Renderer>().draw(window); });
    }
    // Closing the window is, to the game, what leaving the app is on a phone.
    world().setFocus(false);
}

} // namespace

int main(int argc, char** argv) try {
    const Log::Listener console(Log::printIfCaught);
    play(Options::parse(argc, argv, "Trevanto, a three-lane endless runner."));
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "trevanto: {}\n", error.what());
    return 1;
}
