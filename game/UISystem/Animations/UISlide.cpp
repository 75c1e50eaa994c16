/*
 * Moves the content's anchored position between two points; from 0 to 100, a quarter gives 25.
 */
#include "game/UISystem/Animations/UISlide.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(UISlide, UIAnimation) {
    FIELDS(initPos, finalPos);
}

void UISlide::Apply(float progress) {
    content->setAnchoredPosition(engine::mix(initPos, finalPos, progress));
}

} // namespace UISystem
