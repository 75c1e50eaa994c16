/*
 * Moves the alpha of the sky's material towards a goal at each fixed step. FadeT sets the goal and
 * the distance, from which onStep derives its speed.
 */
#include "game/Scripts/MainGame/Effects/ZSetTransparency.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Sky.h"

COMPONENT(ZSetTransparency, Component) {
    FIELDS(defaultTransparency, fadeDuration);
}

void ZSetTransparency::onStart() {
    SetT(defaultTransparency);
    // A FadeT before this point measured from another transparency, so the distance is taken
    // again.
    tempDist = std::abs(toFadeTo.value_or(currentTransparency) - currentTransparency);
}

void ZSetTransparency::FadeT(float target) {
    // Repeating the goal under way changes nothing; a shorter distance would slow the fade.
    if (std::exchange(toFadeTo, target) != target)
        tempDist = std::abs(target - currentTransparency);
}

void ZSetTransparency::SetT(float transparency) {
    currentTransparency = transparency;
    object().get<engine::Sky>()->material->color.a = transparency;
}

bool ZSetTransparency::GetTransparacy() const {
    constexpr float kFaintest = 0.1f;
    return currentTransparency > kFaintest;
}

void ZSetTransparency::onStep() {
    if (!toFadeTo)
        return;
    const float goal = *toFadeTo;
    SetT(moveTowards(currentTransparency, goal, tempDist / fadeDuration * Time::kStep));
    if (currentTransparency == goal)
        toFadeTo.reset();
}
