#pragma once

#include "engine/ui/LineLayout.h"
#include "game/Prelude.h"

/// Settles a sideways list on its nearest item once it has slowed down.
class ScrollView : public Component {
public:
    Ref<ScrollArea> scrollRect;
    Ref<Object> contentpanal;
    Ref<Object> samplelistItem; ///< Gives the width of every item.
    Ref<engine::RowLayout> HLG;
    float snapForce = 100;

    bool isSnapped = false;
    float snapSpeed = 0; ///< In units a frame; only a fling resets it.

    void onFrame() override;

private:
    void Snap();
};
