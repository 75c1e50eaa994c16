/*
 * Opens and closes a list row over timeRun steps. The Button methods only set the direction in
 * typeRun, and onStep then moves runTime between 0 and timeRun and derives the height and the
 * arrow's angle from it. The scroll area is shared by the rows, so an opening row holds it still
 * and releases it in finish.
 */
#include "game/Scripts/OtherPage/Shop/ButtonDownItem.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"
#include "engine/ui/ScrollArea.h"
#include "game/Scripts/Generals/SceneRefs.h"

namespace {

constexpr float kHalfTurn = 180;

float pointerHeight() {
    // A pointer halfway up the display gives half of KTCScenes.y, whatever the display's size.
    return service<engine::Input>().pointer().y / service<engine::Display>().size.y *
           Modules::KTCScenes.y;
}

} // namespace

COMPONENT(ButtonDownItem, Component) {
    REQUIRED(arrow);
    FIELDS(minHeightItem, maxHeightItem, timeRun, pointWorld);
    HANDLERS(ButtonClick, ButtonDown, ButtonUp);
}

void ButtonDownItem::onCreate() {
    myScrollrect = object().getAbove<ScrollArea>();
    // Kept because holdList overwrites both values and has to put them back.
    originElas = myScrollrect->elasticity;
    originDeceler = myScrollrect->deceleration;
}

void ButtonDownItem::ButtonClick() {
    if (statusOpen)
        ButtonUp();
    else
        ButtonDown();
}

void ButtonDownItem::ButtonDown() {
    if (typeRun != 0 || statusOpen)
        return;
    // This closes the open row. The call does nothing on closed rows, this one included, as its
    // typeRun is still 0.
    for (const Ref<ButtonDownItem>& row : object().parent()->getAllBelow<ButtonDownItem>())
        row->ButtonUp();
    typeRun = 1;
    pullUp = pointerHeight() < pointWorld;
    holdList(true);
}

void ButtonDownItem::ButtonUp() {
    if (typeRun == 0 && statusOpen)
        typeRun = -1;
}

void ButtonDownItem::onStep() {
    if (typeRun == 0)
        return;
    // With heights of 80 and 160 and 10 steps, stepRun is 8, so at runTime 3 the row is 104 high
    // and the arrow stands at 54 degrees.
    runTime += typeRun;
    const float stepRun = (maxHeightItem - minHeightItem) / float(timeRun);
    object().setSize({object().size().x, minHeightItem + stepRun * float(runTime)});
    arrow->setLocalAngles({0, 0, kHalfTurn * float(runTime) / float(timeRun)});
    if (pullUp)
        myScrollrect->scrolled->translate({0, stepRun, 0});
    if (runTime == 0 || runTime == timeRun)
        finish();
}

// A closing row must not release the list, since the row opening in its place may be holding it.
void ButtonDownItem::finish() {
    statusOpen = std::exchange(typeRun, 0) > 0;
    pullUp = false;
    if (statusOpen)
        holdList(false);
}

/// Keeps the list from coasting and springing while its length changes.
void ButtonDownItem::holdList(bool isHeld) {
    myScrollrect->elasticity = isHeld ? 0 : originElas;
    myScrollrect->deceleration = isHeld ? 0 : originDeceler;
}
