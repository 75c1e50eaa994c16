/*
 * Runs one card of the hub. Switching its object on plays the transition sound, shows the hero and
 * starts the intro; switching it off ends the intro and removes the hero. The hub picks which of
 * the two buttons shows, and can hide the hero and the models while the card stays on.
 */
#include "game/Scripts/View/Home/HomeScreenEnv.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/UISystem/AudioManager.h"

namespace {

constexpr float kEntranceSeconds = 1;

} // namespace

COMPONENT(HomeScreenEnv, Component) {
    REQUIRED(tapToPlayBtn, watchAdBtn, character, modelsList, transitionImage, diorama);
    FIELDS(characterStartPos, characterEndPos, transitionDuration);
}

void HomeScreenEnv::onCreate() {
    // modelsList needs at least one entry. The copy hangs under the first model, so showModels
    // hides it along with that model.
    instantiate(diorama, modelsList.front());
}

void HomeScreenEnv::onEnable() {
    Log::info("Play Transition Animation");
    AudioManager::Instance()->PlaySound("TransitionSound");
    hero_.show(character, &HeroClips::aniIdleMenu);
    const Tween reveal = Tween::fade(this, transitionImage, 0, transitionDuration).from(1);
    const Tween entrance = Tween::moveLocal(this, character, characterEndPos, kEntranceSeconds)
                               .from(characterStartPos);
    // The slide is joined to the fade, not appended, so both run together; at the default
    // transitionDuration each takes one second.
    intro_ =
        Tween::sequence(this).append(reveal.ease(Ease::OutBack)).join(entrance.ease(Ease::OutBack));
}

void HomeScreenEnv::onDisable() {
    intro_.kill();
    hero_.remove();
}

void HomeScreenEnv::setUnlocked(bool isUnlocked) {
    tapToPlayBtn->object().setActive(isUnlocked);
    watchAdBtn->object().setActive(!isUnlocked);
}

void HomeScreenEnv::showModels(bool isShown) {
    character->setActive(isShown);
    for (const Ref<Object>& model : modelsList)
        model->setActive(isShown);
}
