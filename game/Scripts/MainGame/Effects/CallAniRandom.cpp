/*
 * Keeps a chain of delayed calls going, with a new random wait drawn for each.
 */
#include "game/Scripts/MainGame/Effects/CallAniRandom.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "game/Scripts/Generals/SceneRefs.h"

COMPONENT(CallAniRandom, Component) {
    REQUIRED(myAnimator);
    FIELDS(nameTrigger, timeRandom);
}

void CallAniRandom::schedule() {
    invoke(&CallAniRandom::PlayAnimation, Random::range(timeRandom.x, timeRandom.y));
}

void CallAniRandom::PlayAnimation() {
    if (isLive() && Modules::containMainGame->isActive())
        myAnimator->setTrigger(nameTrigger);
    // Runs even when the trigger was skipped, or the chain would end there.
    schedule();
}
