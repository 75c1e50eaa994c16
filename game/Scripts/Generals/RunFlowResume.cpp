#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace Modules {
namespace {

void saveResumePoint() {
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
    CheckEnvironmentIsTokyo();
    saveResumePoint();
}

void CheckEnvironmentIsTokyo() {
    if (!EnvironmentManager::isIn(Environment::Tokyo))
        return;
    Log::info("Environment is Tokyo");
    constexpr std::pair<int, int> kReplacements[] = {
        {16, 18}, {17, 18}, {25, 27}, {26, 27}, {40, 42}, {50, 51}, {68, 69}, {75, 1}, {76, 1}};
    for (const auto& [unfit, replacement] : kReplacements)
        if (indexRunTerrain == unfit)
            indexRunTerrain = replacement;
}

void GetLastTerrainRunIndex() {}

} // namespace Modules
