/*
 * Sets the alpha of the content's canvas group, which must exist; from 0 to 1, a quarter of the
 * way gives 0.25.
 */
#include "game/UISystem/Animations/UIFade.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"

namespace UISystem {

COMPONENT(UIFade, UIAnimation) {
    FIELDS(initialAlpha, targetAlpha);
}

void UIFade::Apply(float progress) {
    content->get<CanvasGroup>()->alpha = engine::mix(initialAlpha, targetAlpha, progress);
}

} // namespace UISystem
