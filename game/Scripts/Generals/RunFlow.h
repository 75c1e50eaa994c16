#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/TypeItems.h"

/// What moves a run through its life: reset, revives, game over.
namespace Modules {

/// Returns the shared state and the overlay to how they are before a run.
void ResetGame();

/// The revive paid with keys; returns whether there were enough. The next costs more either way.
bool HandleReborn();
/// The free revive. It starts no countdown.
void RestatGameAfterAD();
/// The state alone of the paid and of the free revive.
void RebornGame();
void ReBornGamaeAD();

/// Banks the run and opens the page that follows. A run ends once: further calls do nothing.
void HandleGameOver();
/// Keeps the run's coins, resume point and score. Returns whether that is a new best.
bool bankRun();
void CheckShowAds();

/// Saves where on the track the next run begins.
void UpdateIndexRunTerrain();
/// Moves that point off the Tokyo chunks on which no run can begin.
void CheckEnvironmentIsTokyo();
void GetLastTerrainRunIndex();

/// The least and the most seconds that a power-up lasts at its present level.
Vec2 GetTimeItemUse(TypeItems codeItem);
/// How many fixed steps cover that time.
constexpr int SecondsToTimePerFrame(int seconds) {
    return seconds * Time::kStepsPerSecond;
}
/// The whole seconds that a countdown shows with this many steps left: 1 until the very end.
constexpr int SecondsShownFor(int steps) {
    return (steps + Time::kStepsPerSecond - 1) / Time::kStepsPerSecond;
}

} // namespace Modules
