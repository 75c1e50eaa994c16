/*
 * Turns the content about its z axis, starting from zero; for 90, half the way gives 45.
 */
#include "game/UISystem/Animations/UIRotate.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(UIRotate, UIAnimation) {
    FIELDS(finalRotation);
}

void UIRotate::Apply(float progress) {
    content->setLocalAngles({0, 0, finalRotation * progress});
}

} // namespace UISystem
