/*
 * Watches the hero's status and, when a jump or fall turns into a run, springs the object's scale
 * from a flattened shape back to 1.
 */
#include "game/Scripts/MainGame/Hero/LandingSquash.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

namespace {

constexpr float kSeconds = 0.22f;
constexpr Vec3 kSquashed{1.18f, 0.74f, 1.18f};

} // namespace

COMPONENT(LandingSquash, Component) {
    REQUIRED(hero);
}

void LandingSquash::onFrame() {
    const StatusHero status = hero->statusHero;
    const bool isInAir = status == StatusHero::jump || status == StatusHero::fall;
    // The exchange stores the new state on every frame, so a fall that ends in anything but a run
    // starts no squash.
    if (std::exchange(wasInAir_, isInAir) && status == StatusHero::run)
        timeLeft_ = kSeconds;
    if (timeLeft_ <= 0)
        return;
    timeLeft_ -= Time::delta();
    const float recovery = engine::eased(Ease::OutBack, 1 - timeLeft_ / kSeconds);
    object().setLocalScale(engine::mix(kSquashed, Vec3(1), recovery));
}
