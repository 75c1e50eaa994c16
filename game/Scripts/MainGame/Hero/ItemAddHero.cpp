/*
 * Registers the component and exposes its list of placements to content.
 */
#include "game/Scripts/MainGame/Hero/ItemAddHero.h"

#include "engine/content/Register.h"

COMPONENT(ItemAddHero, Component) {
    FIELDS(setupItem);
}
