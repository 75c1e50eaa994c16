/*
 * Registers the page type and names `id` as its field.
 */
#include "game/UISystem/Screen.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Screen, BaseUI) {
    FIELDS(id);
}

} // namespace UISystem
