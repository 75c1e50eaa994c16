/*
 * Works out and saves where the next run begins. UpdateIndexRunTerrain takes the point from the
 * track, moves it back after a fall between airships, swaps unfit Tokyo chunks and then saves the
 * whole. GetLastTerrainRunIndex serves revives instead and saves nothing.
 */
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace Modules {
namespace {

constexpr float kBelowTheDeck = -2;
constexpr float kStepBackFromGap = 25;

/// A hero that fell between two airships starts again some way before the gap.
float resumePosition(float chunkPosition) {
    // The hero may be absent, which counts as not fallen.
    const bool hasFallen = mainCharacter && mainCharacter->position().y < kBelowTheDeck;
    const bool fellOverboard = hasFallen && EnvironmentManager::isIn(Environment::SteamPunk);
    // In SteamPunk, a fall on a chunk at 300 resumes at 275.
    return fellOverboard ? chunkPosition - kStepBackFromGap : chunkPosition;
}

void saveResumePoint() {
    // Lives until the function returns, so all the saves below happen within one batch.
    const SaveLoadData::Batch batch;
    SaveIndexTypeTerrain();
    SaveIndexRunTerrain();
    SavePointRunTerrain();
    SavePointHeroTerrain();
    if (isMultiPlayer)
        StaticRunCodeTerrain();
    else
        SaveCodeRunTerrain();
}

} // namespace

void UpdateIndexRunTerrain() {
    Log::info("Updaterunterrain");
    const Vec4 point = TerrainController::instance->GetPointRunTerrain();
    Log::info("Vector point is ({}, {}, {}, {})", point.x, point.y, point.z, point.w);
    // A negative chunk index keeps the earlier resume point, in memory and in the save.
    if (roundToInt(point.y) < 0)
        return;
    indexTypeTerrain = roundToInt(point.x);
    indexRunTerrain = roundToInt(point.y);
    pointRunTerrain = resumePosition(point.z);
    pointHeroTerrain = point.w;
    listCodeTerrain = TerrainController::instance->listCodeTerrain;
    // Has to come before the save, so that the replacement index is the one stored. It changes the
    // index alone; the position and the list of codes stay.
    CheckEnvironmentIsTokyo();
    saveResumePoint();
}

void CheckEnvironmentIsTokyo() {
    if (!EnvironmentManager::isIn(Environment::Tokyo))
        return;
    Log::info("Environment is Tokyo");
    constexpr std::pair<int, int> kReplacements[] = {
        {16, 18}, {17, 18}, {25, 27}, {26, 27}, {40, 42}, {50, 51}, {68, 69}, {75, 1}, {76, 1}};
    const int unfit = indexRunTerrain;
    // Compares with the index as it was on entry, so one replacement can never lead to another: 16
    // becomes 18, and 75 becomes 1.
    for (const auto& [each, replacement] : kReplacements)
        if (unfit == each)
            indexRunTerrain = replacement;
    if (indexRunTerrain == unfit + 1)
        Log::info("This is a terrain + 1");
    else if (indexRunTerrain == 1 && unfit != 1)
        Log::info("Laat index ");
}

void GetLastTerrainRunIndex() {
    // The returned point is dropped, but the call must come first, because firstShownPosition
    // relies on the note it makes.
    TerrainController::instance->GetPointRunTerrain(); // For its note of the shown chunks.
    // Not that point, which steps back from the very chunks whose gaps a revive must avoid.
    lastTerrain = TerrainController::instance->firstShownPosition();
}

} // namespace Modules
