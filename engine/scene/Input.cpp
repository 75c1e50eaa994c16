/*
 * Swaps the gathered input in as the frame's batch, and hides taken presses together with their
 * releases.
 */
#include "engine/scene/Input.h"

namespace engine {

bool Input::takePress(Key key) {
    if (!wasPressed(key))
        return false;
    now_.pressed.reset(size_t(key));
    taken_.set(size_t(key));
    return true;
}

void Input::beginFrame() {
    // Must come before the swap: now_ still holds the old frame, whose releases have stayed hidden
    // long enough.
    taken_ &= ~now_.released;
    std::swap(now_, next_);
    next_.pointerEvents.clear();
    next_.pressed.reset();
    next_.released.reset();
    next_.text.clear();
    next_.wheel = 0;
}

void Input::follow(const PointerEvent& event) {
    pointer_ = event.position;
    if (event.kind != PointerEvent::Kind::Move)
        isPointerDown_ = event.kind == PointerEvent::Kind::Down;
}

} // namespace engine
