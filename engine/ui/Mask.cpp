/*
 * Narrows the clip passed to children to the object's upright bounds, even when it is turned.
 */
#include "engine/ui/Mask.h"

#include "engine/content/Register.h"
#include "engine/ui/Geometry.h"

namespace engine {

COMPONENT(Mask, Widget) {}

void Mask::influenceChildren(Look& look) const {
    look.clip = intersection(look.clip, canvasBounds(object()));
}

} // namespace engine
