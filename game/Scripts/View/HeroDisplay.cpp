/*
 * Keeps at most one figure on a page: both ways to show one first remove the last, then store the
 * new one for the next removal.
 */
#include "game/Scripts/View/HeroDisplay.h"

#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

Object& HeroDisplay::show(Ref<Object> parent, Pose pose) {
    constexpr int kWithoutShadow = 2;
    remove();
    HeroController& hero = makePreviewHero(parent, kWithoutShadow);
    // The pose is a pointer to a clip member, so the clip comes from this very hero.
    hero.CallAniMenu(hero.*pose, 1);
    figure_ = hero.object();
    return *figure_;
}

Object& HeroDisplay::showModel(Ref<Object> parent, Ref<Object> model) {
    remove();
    figure_ = instantiate(model, parent);
    return *figure_;
}

void HeroDisplay::remove() {
    // The field is emptied first, so a second remove finds nothing to destroy.
    if (const Ref<Object> old = std::exchange(figure_, {}))
        old->destroy();
}
