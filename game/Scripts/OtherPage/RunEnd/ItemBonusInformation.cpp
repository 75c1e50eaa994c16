/*
 * Registers ItemBonusInformation, with its table row and amount range as content fields.
 */
#include "game/Scripts/OtherPage/RunEnd/ItemBonusInformation.h"

#include "engine/content/Register.h"

COMPONENT(ItemBonusInformation, Component) {
    FIELDS(indexInfo, valueItem);
}
