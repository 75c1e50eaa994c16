/*
 * Fades the sky by tweening the alpha of its material at an even rate.
 */
#include "game/Scripts/View/Widgets/ChangeSkyBox.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"

COMPONENT(ChangeSkyBox, Component) {
    REQUIRED(skyboxMaterial);
    FIELDS(fadeDuration);
    HANDLERS(StartFadeIn, StartFadeOut);
}

void ChangeSkyBox::onStart() {
    skyboxMaterial->color.a = 0;
}

void ChangeSkyBox::fade(float from, float to) {
    const auto apply = [this](float alpha) { skyboxMaterial->color.a = alpha; };
    // Two live tweens would both write the alpha, so the earlier one ends first.
    fade_.kill();
    fade_ = Tween::value(this, from, to, fadeDuration, apply).ease(Ease::Linear);
}
