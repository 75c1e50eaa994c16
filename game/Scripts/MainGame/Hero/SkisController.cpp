/*
 * Registers a hoverboard's id, cost, description index and icon as content fields.
 */
#include "game/Scripts/MainGame/Hero/SkisController.h"

#include "engine/content/Register.h"
#include "engine/ui/Sprite.h"

COMPONENT(SkisController, Component) {
    FIELDS(idSkis, costSkis, noteSkis, iconSale);
}
