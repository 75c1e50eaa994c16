/*
 * Registers Graphic as a Widget with its colour and shadow fields.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Graphic, Widget) {
    FIELDS(color, gradient, shadow, shadowColor);
}

} // namespace engine
