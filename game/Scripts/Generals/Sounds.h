#pragma once

#include "game/Prelude.h"

/// The run's clips and their players, published by ListResourcesGame.
namespace Modules {

inline std::vector<Ref<AudioSource>> audioSource;

inline Asset<Sound> audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox,
    audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie,
    audioSurprise, audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass,
    audioParReborn, audioParColSkis, audioBonusText, audioEatBonusBox, audioPoStart, audioPoNear,
    audioPoFar;

} // namespace Modules
