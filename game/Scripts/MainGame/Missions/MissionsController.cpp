/*
 * Plugs the mission's saved state and its display into the offer flow of the base class. Opening
 * the box, accepting and cancelling are all decided there; here a record is parsed and its item,
 * count and prize are put on show.
 */
#include "game/Scripts/MainGame/Missions/MissionsController.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/Missions/OfferRecords.h"
#include "platform/Settings.h"

using namespace Modules;

COMPONENT(MissionsController, OfferController) {
    REQUIRED(iconRequire, iconResult, numRequire, numResult);
}

OfferController::Records MissionsController::records() const {
    return {.inUse = dataMissionsUse,
            .offered = dataMissionsNew,
            .completed = dataMissionsOld,
            .acceptsAtOnce = autoGetMissions,
            .link = settings().classic.linkGetMissions,
            .save = SaveDataMissions,
            .resetProgress = ResetMissions};
}

bool MissionsController::SetValueContent(std::string_view record) {
    const auto mission = MissionRecord::parse(record);
    // Parsing comes first, so a bad record leaves the icons and numbers untouched.
    if (!mission)
        return false;
    // parse has checked both kinds against the sizes of these lists, so plain indexing stays in
    // range.
    iconRequire->sprite = listMissions[size_t(mission->itemKind)].icon;
    numRequire->format("x{}", mission->count);
    iconResult->sprite = listIconBonus[size_t(mission->bonusKind)];
    numResult->format("x{}", mission->bonusAmount);
    return true;
}
