/*
 * Moves the element round a closed loop of points. The walk supplies the leg and the fraction of
 * it, and the curve shapes that fraction; the progress passed in is left to the base class.
 */
#include "game/UISystem/Elements/Traverse.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Traverse, Animatable) {
    FIELDS(traversePoint);
}

void Traverse::OnAnimationStarted() {
    Animatable::OnAnimationStarted();
    // Goes back to the first leg without moving the element, which stays put until the first
    // running step.
    walk_.Restart();
}

void Traverse::OnAnimationEnded() {
    Animatable::OnAnimationEnded();
    walk_.Restart();
}

void Traverse::OnAnimationRunning(float progress) {
    Animatable::OnAnimationRunning(progress);
    // In the step that changes legs there is no fraction, so the position is left alone.
    if (const auto fraction = walk_.Step(duration, traversePoint.size()))
        object().setAnchoredPosition(engine::mix(traversePoint[walk_.lastTargetIndex],
                                                 traversePoint[walk_.currentTargetIndex],
                                                 curve.evaluate(*fraction)));
}

void Traverse::check() const {
    // One point would leave the first target, index 1, past the end of the list.
    if (traversePoint.size() < 2)
        throw engine::Error("it needs two points or more");
}

} // namespace UISystem
