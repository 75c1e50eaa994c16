/*
 * Registers the two components with their fields and handlers, and empties the shared call log
 * each time it is read.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"

COMPONENT(Probe, engine::Component) {
    FIELDS(amount, partner, rows, onPoke, onSlide);
    HANDLERS(Tick, SetAmount, Vanish);
}

COMPONENT(Needy, engine::Component) {
    REQUIRED(probe);
}

std::string Probe::takeCalls() {
    return engine::join(std::exchange(calls, {}), " ");
}

void Probe::onFrame() {
    ++frames;
    if (everyFrame)
        everyFrame();
}
