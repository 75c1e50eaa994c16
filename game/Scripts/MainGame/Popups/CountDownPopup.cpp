/*
 * Runs the count that restarts a stopped run. StartCountDown stops time and sets off the clip,
 * whose callbacks play the beats, set the time scale to 1 and at last hide the canvas.
 */
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(CountDownPopup, Component) {
    REQUIRED(animator, bg, Img, sprite3);
    FIELDS(beatSound, goSound);
    HANDLERS(PlayBeat, ResumeGame, Hide);
}

void CountDownPopup::onCreate() {
    Instance = this;
    Hide();
}

void CountDownPopup::StartCountDown() {
    Time::setScale(0);
    Img->sprite = sprite3;
    bg->setActive(true);
    object().get<Canvas>()->setEnabled(true);
    animator->setTrigger("Play");
}

void CountDownPopup::cancel() {
    // Leaving the clip for Idle keeps its later ResumeGame callback from starting time again.
    animator->play("Idle");
    Hide();
}

void CountDownPopup::PlayBeat() {
    Modules::PlayAudioClipFree(beatSound);
}

void CountDownPopup::ResumeGame() {
    Modules::PlayAudioClipFree(goSound);
    Time::setScale(1);
    // Only the backdrop goes here; the canvas stays on until Hide.
    bg->setActive(false);
}

void CountDownPopup::Hide() {
    object().get<Canvas>()->setEnabled(false);
}
