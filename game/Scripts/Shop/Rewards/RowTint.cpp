/*
 * Tints a background by going round `colors`, which must not be empty: with three, position 4
 * takes index 1.
 */
#include "game/Scripts/Shop/Rewards/RowTint.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

COMPONENT(RowTint, Component) {
    REQUIRED(bg, colors);
}

void RowTint::apply(int position) {
    bg->color = colors[size_t(position) % colors.size()];
}
