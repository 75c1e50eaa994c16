#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Fades, locks or lets presses through everything on and below its object.
class CanvasGroup final : public Widget {
public:
    float alpha = 1;          ///< At 0 the group takes no presses either.
    bool interactable = true; ///< Locked controls keep their colours.
    bool blocksPointer = true;

    void influence(Look& look) const override;
};

} // namespace engine
