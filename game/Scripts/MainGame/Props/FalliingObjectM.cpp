/*
 * Sets the meteor's default range and speeds, and switches the meshes of its whole tree as the
 * base class reports the fall.
 */
#include "game/Scripts/MainGame/Props/FalliingObjectM.h"

#include "engine/content/Register.h"
#include "engine/render/Mesh.h"

COMPONENT(FalliingObjectM, FalliingObject) {}

FalliingObjectM::FalliingObjectM() {
    // With this class's bonuses, the fall begins within 185 to 245 of the hero, depending on the
    // game speed.
    activationRange = 185;
    fallSpeed = 80;
    fallSpeed1 = 85;
    fallSpeed2 = 90;
    lastPos = 5;
}

void FalliingObjectM::showFalling(bool isShown) {
    object().forEachInTree([&](Object& each) {
        if (const auto mesh = each.get<Mesh>())
            mesh->setEnabled(isShown);
    });
}
