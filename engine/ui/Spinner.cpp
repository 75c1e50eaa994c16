/*
 * Turns the object by speed times the frame's seconds, negated to run clockwise.
 */
#include "engine/ui/Spinner.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Spinner, Widget) {
    FIELDS(speed);
}

void Spinner::animate(float seconds) {
    object().rotate(kForward * (-speed * seconds));
}

} // namespace engine
