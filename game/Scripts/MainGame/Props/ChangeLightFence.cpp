/*
 * Keeps a chain of timers going: show() sets a material and books showNext() after a random time,
 * and showNext() picks the successor and calls show() again.
 */
#include "game/Scripts/MainGame/Props/ChangeLightFence.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

COMPONENT(ChangeLightFence, Component) {
    REQUIRED(lightRed, lightGreen);
    FIELDS(lightYellow, timeChange);
}

void ChangeLightFence::show(const Asset<Material>& light) {
    object().get<Mesh>()->material = light;
    invoke(&ChangeLightFence::showNext, Random::range(timeChange.x, timeChange.y));
}

void ChangeLightFence::showNext() {
    const Asset<Material> now = object().get<Mesh>()->material;
    // The mesh's current material is the only state. The order is red, green, yellow, red; without
    // a yellow, green goes straight back to red.
    if (now == lightRed)
        show(lightGreen);
    else
        show(lightYellow && now != lightYellow ? lightYellow : lightRed);
}
