/*
 * Registers Control as a Widget with interactable as its field.
 */
#include "engine/ui/Control.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Control, Widget) {
    FIELDS(interactable);
}

} // namespace engine
