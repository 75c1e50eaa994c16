/*
 * Recomputes the image's colour each frame from game time.
 */
#include "game/UISystem/Widgets/BlinkEffect.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"

COMPONENT(BlinkEffect, Component) {
    FIELDS(startColor, endColor, speed);
}

void BlinkEffect::onCreate() {
    image = object().get<Image>();
}

void BlinkEffect::onFrame() {
    // A triangle wave: at speed 1, times 0, 0.5, 1 and 1.5 give 0, 0.5, 1 and 0.5.
    const double way = 1 - std::abs(std::fmod(Time::now() * speed, 2) - 1);
    image->color = engine::mix(startColor, endColor, float(way));
}
