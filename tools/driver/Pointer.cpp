#include "tools/driver/Pointer.h"

#include "engine/scene/Input.h"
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
