/*
 * Picks one active scroll area at start, then each frame finds the page nearest a focus point and
 * updates the background and dots to match.
 */
#include "game/UISystem/Widgets/ScrollBar.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollArea.h"

namespace {

constexpr float kOtherDotScale = 0.8f;
constexpr float kFocusShare = 0.1f; ///< Of the width, to the right of the pivot.

} // namespace

COMPONENT(ScrollBar, Component) {
    REQUIRED(backgrounds, background);
    FIELDS(ima);
}

void ScrollBar::onStart() {
    for (const Ref<ScrollArea>& area : object().getAllBelow<ScrollArea>())
        if (!scrollContent && area->object().isActiveInScene())
            scrollContent = area->scrolled;
}

void ScrollBar::onFrame() {
    // With no pages, the last background and dots stay as they are.
    if (scrollContent->childCount() == 0)
        return;
    const size_t page = NearestPage();
    // A page without a background of its own makes at() throw.
    background->sprite = backgrounds.at(page);
    for (size_t i = 0; i < ima.size(); ++i)
        ima[i]->setLocalScale(i == page ? 1 : kOtherDotScale);
}

size_t ScrollBar::NearestPage() const {
    // With the pivot at x 500 and a width of 1000, the focus is at 600.
    const float focus = object().position().x + object().size().x * kFocusShare;
    const auto distance = [&](int i) {
        return std::abs(scrollContent->child(i).position().x - focus);
    };
    int nearest = 0;
    // The strict comparison keeps the earlier page on a tie.
    for (int i = 1; i < scrollContent->childCount(); ++i)
        if (distance(i) < distance(nearest))
            nearest = i;
    return size_t(nearest);
}
