/*
 * Repeats a rotation shake about the z axis. With the defaults, shakes begin 1, 3 and 5 seconds
 * after start and last 0.6 each.
 */
#include "game/UISystem/Widgets/ShakeEffect.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"

namespace {

constexpr float kFirstDelay = 1;
constexpr float kPeriod = 2;

} // namespace

COMPONENT(ShakeEffect, Component) {
    FIELDS(Duration, Strength, Vibrato);
}

void ShakeEffect::onStart() {
    invokeRepeating(&ShakeEffect::Shake, kFirstDelay, kPeriod);
}

void ShakeEffect::Shake() {
    Tween::shakeRotation(this, *this, {0, 0, Strength}, Duration, Vibrato);
}
