#pragma once

#include "engine/core/Reflect.h"

/// What the hero is doing, as the chaser copies it. fallA and fallB are crashes; fallC is capture.
ENUM(StatusHero, idle, run, jump, down, left, right, fall, fallA, fallB, fallC)

/// The side of the hero that met something.
ENUM(TypeCollider, top, bottom, right, left, front, slower)

/// The kinds of clip. Skis is the hoverboard, Rocket the jetpack, Cable the hoverbike, Jumper the
/// trampoline and Power the sneakers. The hero tests ranges of this list, so its order matters.
ENUM(TypeAniRun, none, idleMenu, runNormal, runMagnet, runSkis, runSkisMagnet, runRocket,
     runRocketMagnet, runCable, runCableMagnet, runJumper, runBonus, jumpNormal, jumpPower,
     jumpMagnet, jumpMagnetPower, jumpSkis, jumpSkisPower, jumpSkisMagnet, jumpSkisMagnetPower,
     fallNormal, fallMagnet, fallSkis, fallSkisMagnet, fallRocket, fallCable, fallJumper,
     moveNormalLeft, moveMagnetLeft, moveSkisLeft, moveSkisMagnetLeft, moveRocketLeft,
     moveRocketMagnetLeft, moveCableLeft, moveCableMagnetLeft, moveNormalRight, moveMagnetRight,
     moveSkisRight, moveSkisMagnetRight, moveRocketRight, moveRocketMagnetRight, moveCableRight,
     moveCableMagnetRight, downNormal, downMagnet, downSkis, downSkisMagnet, callSkis, balloonUp,
     balloonDown, balloonDriver, seeSideLeft, seeSideRight, wallLeftSkis, wallRightSkis,
     wallLeftSkisMagnet, wallRightSkisMagnet, dieFront, dieBack, dieBackScene, dieCatch)
