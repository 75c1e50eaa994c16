/*
 * Hands the scene's shared assets to static fields when the component is created, and later sets
 * the volume of the effect players on request. Two macros hold the names of the clips and icons
 * and serve both the registration and the publishing, so the two stay in step.
 */
#include "game/Scripts/MainGame/Setup/ListResourcesGame.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Localization/AllLanguages.h"

// A clip added here is registered and published at once, but the class and Modules must each have
// a field of that name.
#define RUN_CLIPS                                                                                  \
    audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox, audioSwipeMove,       \
        audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise, \
        audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass,               \
        audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart,           \
        audioPoNear, audioPoFar
#define RUN_ICONS listIconItem, listIconBonus, iconHeadStart, iconScoreBooster, iconAvatarNull
// The bare name on the right is the component's own field, so both sides need the same name.
#define PUBLISH(field) Modules::field = field;

COMPONENT(ListResourcesGame, Component) {
    REQUIRED(audioSource);
    FIELDS(RUN_CLIPS, RUN_ICONS);
    FIELDS(listIconLang, listFontLangA, listFontLangB, listMissions, listChallenge);
}

void ListResourcesGame::onCreate() {
    instance = this;
    AllLanguages::listIconLang = listIconLang;
    AllLanguages::listFontLangA = listFontLangA;
    AllLanguages::listFontLangB = listFontLangB;
    // The three language lists are absent here because they go to AllLanguages above.
    ENGINE_FOR_EACH(PUBLISH, RUN_CLIPS, RUN_ICONS, audioSource, listMissions, listChallenge)
}

void ListResourcesGame::setEffectsVolume(float volume) {
    for (const Ref<AudioSource>& player : audioSource)
        player->volume = volume;
}
