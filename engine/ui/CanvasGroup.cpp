/*
 * Narrows the look it is given: alpha 0.5 on 0.5 gives 0.25, and a flag already off stays off.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Register.h"

namespace engine {

COMPONENT(CanvasGroup, Widget) {
    FIELDS(alpha, interactable, blocksPointer);
}

void CanvasGroup::influence(Look& look) const {
    look.alpha *= std::clamp(alpha, 0.0f, 1.0f);
    look.isInteractable &= interactable;
    look.blocksPointer &= blocksPointer;
}

} // namespace engine
