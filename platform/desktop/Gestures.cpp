#include "platform/desktop/Gestures.h"

#include "engine/scene/Input.h"
#include "engine/scene/World.h"

namespace desktop {
namespace {

using namespace engine;
using Kind = PointerEvent::Kind;

// In shares of the display.
constexpr Vec2 kLowStart{0.5f, 0.45f};
constexpr Vec2 kHighStart{0.5f, 0.55f};
constexpr Vec2 kTapPlace{0.5f, 0.5f};
constexpr Vec2 kTravel[] = {{-0.3f, 0}, {0.3f, 0}, {0, 0.2f}, {0, -0.2f}};

void push(Kind kind, Vec2 share) {
    service<Input>().push({kind, share * service<Display>().size, true});
}

} // namespace

void Gestures::swipe(Direction direction) {
    beginsHigh_ = !beginsHigh_;
    const Vec2 from = beginsHigh_ ? kHighStart : kLowStart;
    const Vec2 to = from + kTravel[int(direction)];
    push(Kind::Down, from);
    push(Kind::Move, to);
    push(Kind::Up, to);
}

void Gestures::doubleTap() {
    for (const Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up})
        push(kind, kTapPlace);
}

} // namespace desktop
