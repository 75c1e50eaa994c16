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

// Coins that follow each other quickly rise in pitch, as far as this range lets them.

inline float minPitchCoin = 0.75f, maxPitchCoin = 0.75f, pitchCoin = 0.75f;
inline constexpr float numChangePith = 0.04f;
inline double oldTime = 0;         ///< When the streak last grew; 0 before the first coin.
inline double oldTimePlayCoin = 0; ///< When a coin last sounded.

/// Plays an effect on a free player, or cuts the first one short. Nothing plays without a clip or
/// with effects switched off, and coins sound ten times a second at most.
void PlayAudioClipFree(const Asset<Sound>& audio, bool typeCoin = false);
/// Loops music on the object's AudioSource, which is added if need be, unless music is off.
void PlayAudioClipLoop(const Asset<Sound>& audio, Object& tran);

inline void playButtonSound() {
    PlayAudioClipFree(audioButton);
}

} // namespace Modules
