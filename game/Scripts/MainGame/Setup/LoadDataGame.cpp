/*
 * Prepares the shared state when its scene is created: restarts time, counts this start, loads the
 * save and publishes the resources object.
 */
#include "game/Scripts/MainGame/Setup/LoadDataGame.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/Generals/SceneRefs.h"

namespace {

constexpr std::string_view kUseCountKey = "SaveTotalUseGame";
constexpr int kHighestUseCount = 1000;

void countUse() {
    const int earlierUses = engine::preferences().getInt(kUseCountKey);
    if (earlierUses == 0) { // The cooldown boxes begin to fill at the very first start.
        Modules::SaveNewDateTime("GetSkis");
        Modules::SaveNewDateTime("GetKey");
    }
    // Capping before adding holds the count at its ceiling: 999 and 1000 both give 1000. It never
    // returns to 0, so the first-start branch is not taken again.
    Modules::totalUseGame = std::min(earlierUses, kHighestUseCount - 1) + 1;
    engine::preferences().setInt(kUseCountKey, Modules::totalUseGame);
}

} // namespace

COMPONENT(LoadDataGame, Component) {
    FIELDS(listResources);
}

void LoadDataGame::onCreate() {
    // Lives until the function ends, so the batch spans both the count and the load.
    const SaveLoadData::Batch batch;
    Time::setScale(1);
    countUse();
    Log::info("Load and save data");
    Modules::LoadDataSave();
    Modules::listResources = listResources;
}
