/*
 * Animates rows as they arrive and empties the lists that hold them.
 */
#include "game/UISystem/Utilities/Rows.h"

#include "engine/animation/Tween.h"
#include "engine/ui/ScrollArea.h"

namespace {

constexpr float kQuickestPop = 0.2f;
constexpr float kSlowestPop = 0.4f;

} // namespace

void popIn(Component& row) {
    // OutBack overshoots full size before settling.
    Tween::scale(&row, row, 1, Random::range(kQuickestPop, kSlowestPop))
        .from(0)
        .ease(Ease::OutBack);
}

void clearRows(Object& list) {
    // A recycling list manages its own row objects, so it has to do the clearing itself.
    if (const Ref<engine::RecyclingList> rows = list.get<engine::RecyclingList>())
        rows->clear();
    else
        list.destroyChildren();
    if (const Ref<ScrollArea> area = list.getAbove<ScrollArea>())
        area->scrollToStart();
}
