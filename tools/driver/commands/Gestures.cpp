/*
 * Turns commands into pointer, gesture, key and text input. Swipes, double taps, keys and text are
 * pushed and then followed by frames, so that the game can react before the next command.
 */
#include "platform/desktop/Gestures.h"

#include "engine/scene/Input.h"
#include "tools/driver/Command.h"
#include "tools/driver/Pointer.h"

using namespace engine;

namespace {

// Braces evaluate from left to right, so x is taken before y.
Vec2 takePlace(Arguments& arguments) {
    return {arguments.take<float>(), arguments.take<float>()};
}

// The key goes down and up with frames run after each, so the two never fall together.
void strike(Driver& driver, Key key) {
    for (const bool isDown : {true, false}) {
        service<Input>().pushKey(key, isDown);
        driver.runFrames();
    }
}

const Command pressCommand("press",
                           [](Call call) { press(call.driver, takePlace(call.arguments)); });

const Command dragCommand("drag", [](Call call) {
    // Taken in its own statement, because the order in which a call's arguments are evaluated is
    // unspecified.
    const Vec2 from = takePlace(call.arguments);
    drag(call.driver, from, takePlace(call.arguments));
});

const Command swipeCommand("swipe", [](Call call) {
    service<desktop::Gestures>().swipe(call.arguments.take<desktop::Direction>());
    call.driver.runFrames();
});

const Command doubleTapCommand("doubletap", [](Call call) {
    service<desktop::Gestures>().doubleTap();
    call.driver.runFrames();
});

const Command backCommand("back", [](Call call) { strike(call.driver, Key::Back); });
const Command enterCommand("enter", [](Call call) { strike(call.driver, Key::Enter); });

const Command eraseCommand("erase", [](Call call) {
    // One by default; zero or less erases nothing.
    for (int left = call.arguments.take(1); left > 0; --left)
        strike(call.driver, Key::Backspace);
});

const Command typeCommand("type", [](Call call) {
    service<Input>().pushText(call.arguments.rest());
    call.driver.runFrames();
});

} // namespace
