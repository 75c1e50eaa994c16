/*
 * Registers NavBar as a component that takes all its behaviour from BaseUI.
 */
#include "game/UISystem/NavBar.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(NavBar, BaseUI) {}

} // namespace UISystem
