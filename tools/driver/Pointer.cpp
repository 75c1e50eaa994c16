/*
 * Turns presses, drags and taps by name into pointer events, each followed by a frame, so that the
 * game sees them one at a time.
 */
#include "tools/driver/Pointer.h"

#include "engine/scene/Input.h"
#include "engine/ui/Inspection.h"
#include "tools/driver/Driver.h"

using namespace engine;
using Kind = PointerEvent::Kind;

namespace {

void send(Driver& driver, Kind kind, Vec2 place) {
    service<Input>().push({kind, place});
    driver.runFrames();
}

} // namespace

void press(Driver& driver, Vec2 place) {
    send(driver, Kind::Down, place);
    send(driver, Kind::Up, place);
}

void drag(Driver& driver, Vec2 from, Vec2 to) {
    constexpr int kFrames = 12;
    send(driver, Kind::Down, from);
    for (int frame = 1; frame <= kFrames; ++frame)
        send(driver, Kind::Move, glm::mix(from, to, float(frame) / kFrames));
    send(driver, Kind::Up, to);
}

void tap(Driver& driver, std::string_view nameOrLabel) {
    constexpr double kPatience = 1;
    ControlReport control;
    // Settled means less than a pixel of movement since the last look. The first look has nothing
    // to compare with, so at least one frame runs.
    const auto hasSettled = [&] {
        const ControlReport before = std::exchange(control, reachControl(nameOrLabel));
        return before.object && control.object && glm::distance(before.pixel, control.pixel) < 1;
    };
    driver.runUntil(hasSettled, kPatience);
    // A control still moving when time is up is pressed where it was last found.
    if (!control.object)
        throw Error("no control \"{}\" can be pressed", nameOrLabel);
    press(driver, control.pixel);
}
