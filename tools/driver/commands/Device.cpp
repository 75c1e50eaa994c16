#include "engine/render/Renderer.h"
#include "engine/scene/Network.h"
#include "tools/driver/Command.h"

#include <csignal>

using namespace engine;

namespace {

const Command focusCommand("focus", [](Call call) {
    world().setFocus(call.arguments.onOrOff());
    call.driver.runFrames();
});

const Command onlineCommand("online", [](Call call) {
    network().setOnline(call.arguments.onOrOff());
    call.driver.runFrames();
});

const Command holdCommand("hold", [](Call call) { network().setHeld(call.arguments.onOrOff()); });

// As a phone ends an app that it needs the memory of: nothing is saved or sent on the way out.
const Command killCommand("kill", [](Call) { std::raise(SIGKILL); });

const Command skipCommand("skip", [](Call call) {
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    call.driver.skip(Hours(call.arguments.take<double>()));
    call.driver.runFrames();
});

const Command shotCommand("shot", [](Call call) {
    auto& renderer = service<Renderer>();
    writeFile(std::filesystem::absolute(call.arguments.rest()), renderer.capture().toPng());
    call.answer.set("drawCalls", renderer.stats().drawCalls);
    call.answer.set("triangles", renderer.stats().triangles);
});

} // namespace
