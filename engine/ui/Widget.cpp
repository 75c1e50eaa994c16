/*
 * Registers Widget as a component type without fields or handlers.
 */
#include "engine/ui/Widget.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(Widget, Component) {}

} // namespace engine
