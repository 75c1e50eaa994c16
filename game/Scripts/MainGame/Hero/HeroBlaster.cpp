// The blaster, which a button fires.

#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

void HeroController::showBlasterButton() const {
    const bool isOffered = Run::isPlaying() && !Modules::useTrampoline && !fallingAfterTrampoline &&
                           !Modules::useBonus && !Modules::isMultiPlayer &&
                           Modules::totalBlaster > 0 && !Modules::isTutorialPending();
    if (isOffered)
        Modules::ShowBlaster();
    else
        Modules::HideBlaster();
}

// A second press while the blaster is on costs nothing, since it returns before the counters
// change.
void HeroController::UseBlaster() {
    if (Modules::totalBlaster <= 0 || Modules::useBlaster)
        return;
    ++Modules::deductedBlaster;
    const auto left = --Modules::totalBlaster;
    // Spending the last one leaves the label blank instead of showing 0.
    Modules::textTotalBlaster->setText(left > 0 ? Modules::FormatString(double(left)) : "");
    Run::setShown(Blaster, true);
    wear(Modules::itemBlaster, "Blaster");
    Modules::useBlaster = true;
    // An earlier routine may still be in its wait when useBlaster turns true again. Unless it is
    // stopped, two routines would fire side by side.
    stop(firing_);
    firing_ = start(FireBullet());
    if (!isDown && !Run::isAloft())
        playBlasterClip();
    showSlot(TypeItems::blaster);
}

// The flag is read after each wait, so clearing it ends the routine within 0.3 seconds and without
// another shot. The kind of bullet is settled once, at the start.
Routine HeroController::FireBullet() {
    constexpr float kSecondsBetweenShots = 0.3f;
    const bool isDream = EnvironmentManager::isIn(Environment::DreamDimension);
    while (Modules::useBlaster) {
        Object& shot = instantiate(isDream ? DreamlandBullet : bullet, firePos->position());
        shot.get<Body>()->velocity = shot.forward() * buSpeed;
        co_await waitSeconds(kSecondsBetweenShots);
    }
}

// CallAniMenu leaves mesAniRunNow alone, so checks on the current kind do not see this clip.
void HeroController::playBlasterClip() {
    const bool isSwimming = EnvironmentManager::isIn(Environment::Underwater);
    CallAniMenu(isSwimming ? aniswimWithBlaster : anirunWithBlaster, 1);
}

// Callers that start a clip of their own, such as SetAniAddBonus, pass false.
void HeroController::RemoveBlaster(bool setAni) {
    Modules::useBlaster = false;
    takeOff("Blaster");
    Run::setShown(Blaster, false);
    if (setAni && Run::isPlaying() && !isDown && doneJumpHero)
        playRunClip();
}
