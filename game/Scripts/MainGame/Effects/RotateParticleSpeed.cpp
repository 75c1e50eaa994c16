/*
 * Sets the object's y angle each frame from the display's shape, so a resize takes effect at once.
 */
#include "game/Scripts/MainGame/Effects/RotateParticleSpeed.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"

COMPONENT(RotateParticleSpeed, Component) {
    FIELDS(numChange);
}

void RotateParticleSpeed::onFrame() {
    constexpr float kMiddle = -120, kLeast = -135, kMost = -110, kPerWidth = 5.0f / 3;
    const Vec2 screen = service<engine::Display>().size;
    // Whole widths only: with numChange 15, portrait counts 0 and gives -135, while 16:9 counts 1
    // and gives -110.
    const float widths = std::floor(screen.x / screen.y);
    const float turn = kMiddle - numChange + numChange * widths * kPerWidth;
    object().setAngles({0, std::clamp(turn, kLeast, kMost), 0});
}
