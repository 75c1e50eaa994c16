/*
 * Runs the page for a new best score. CallStart plays the sound, starts the score text and puts
 * the running hero at its first point, and onFrame then slides the hero to its resting point. A
 * tap and a back press leave the same way, through TapToContinue.
 */
#include "game/Scripts/OtherPage/RunEnd/PageHighScore.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Widgets/EffectUpScore.h"
#include "game/Scripts/View/Results/RunEnd.h"

COMPONENT(PageHighScore, Component) {
    REQUIRED(textHighScore, stage);
    FIELDS(pointBeginHero, pointShowHero, angleBeginHero, speedMove);
    HANDLERS(TapToContinue);
}

void PageHighScore::CallStart() {
    Modules::PlayAudioClipFree(Modules::audioBonusText);
    textHighScore->StartEffect(float(Modules::totalScore));
    Object& hero = myHero.show(stage, &HeroClips::aniRunNormal);
    hero.setLocalPosition(pointBeginHero);
    hero.setLocalAngles(angleBeginHero);
}

void PageHighScore::onFrame() {
    // The step is scaled by the frame time, so at a speed of 3 a frame of 0.02 seconds moves the
    // hero 0.06.
    if (const Ref<Object> hero = myHero.figure())
        hero->setLocalPosition(
            moveTowards(hero->localPosition(), pointShowHero, speedMove * Time::delta()));
    if (takeBackPress())
        TapToContinue();
}

void PageHighScore::TapToContinue() {
    Modules::playButtonSound();
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    Modules::containHighScore->setActive(false);
    RunEnd::showBoxesOrResult();
}
