#pragma once

#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"

/// Questions about the run that the hero, the track and its objects all ask.
namespace Run {

inline bool isPlaying() {
    return Modules::statusGame == StatusGame::play;
}

inline bool isOver() {
    return Modules::statusGame == StatusGame::over;
}

/// Riding the balloon, or on the way to or from a bonus road.
inline bool isInTransit() {
    return Modules::statusGame == StatusGame::flyScene ||
           Modules::statusGame == StatusGame::bonusEffect;
}

/// On the jetpack or the hoverbike.
inline bool isCruising() {
    return Modules::useRocket || Modules::useCable;
}

/// Cruising, or thrown by a trampoline.
inline bool isAloft() {
    return isCruising() || Modules::useTrampoline;
}

/// A match has no tutorial.
inline bool isInTutorial() {
    return Modules::isTutorialPending() && !Modules::isMultiPlayer;
}

/// The share of a fixed step that this frame covers. What moves by so much a step is moved by
/// this much of it each frame, which keeps it smooth.
inline float stepsThisFrame() {
    return Time::delta() / Time::kStep;
}

inline void setShown(Ref<Object> optional, bool isShown) {
    if (optional)
        optional->setActive(isShown);
}

} // namespace Run
