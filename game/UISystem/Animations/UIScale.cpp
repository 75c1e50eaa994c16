/*
 * Scales the content between two sizes on each axis; from 1 to 3, halfway gives 2.
 */
#include "game/UISystem/Animations/UIScale.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(UIScale, UIAnimation) {
    FIELDS(initScale, finalScale);
}

void UIScale::Apply(float progress) {
    content->setLocalScale(engine::mix(initScale, finalScale, progress));
}

} // namespace UISystem
