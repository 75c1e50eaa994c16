/*
 * Watches the list's speed each frame: a fling or drag marks it unsettled, and slower movement
 * lets Snap pull it in.
 */
#include "game/UISystem/Widgets/ScrollView.h"

#include "engine/content/Register.h"
#include "engine/ui/ScrollArea.h"

namespace {

constexpr float kFlingSpeed = 200;

} // namespace

COMPONENT(ScrollView, Component) {
    REQUIRED(scrollRect, contentpanal, samplelistItem, HLG);
    FIELDS(snapForce);
}

void ScrollView::onFrame() {
    const float speed = glm::length(scrollRect->velocity);
    if (speed > kFlingSpeed) {
        isSnapped = false;
        snapSpeed = 0;
    } else if (scrollRect->isDragging()) {
        isSnapped = false; // A slow drag must not leave the list between two items either.
    } else if (speed < kFlingSpeed && !isSnapped) {
        Snap();
    }
}

void ScrollView::Snap() {
    const float pitch = samplelistItem->size().x + HLG->spacing;
    Vec3 place = contentpanal->localPosition();
    // With a pitch of 120, a place of -290 rounds to item 2 and a target of -240.
    const float target = -float(roundToInt(-place.x / pitch)) * pitch;
    // Stops the remaining scroll momentum, which would work against the snap.
    scrollRect->velocity = Vec2(0);
    // The step grows every frame, so the pull accelerates.
    snapSpeed += snapForce * Time::delta();
    place.x = moveTowards(place.x, target, snapSpeed);
    contentpanal->setLocalPosition(place);
    isSnapped = place.x == target;
}
