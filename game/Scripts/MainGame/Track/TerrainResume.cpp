// The place on the track from which the next run goes on.

#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"

// Outside the normal sets there is no place to resume, and all four values are 0.
Vec4 TerrainController::GetPointRunTerrain() {
    if (std::ranges::count(listIndexScenesNormal, indexScenesNow) == 0)
        return Vec4(0);
    const float ground = Modules::mainCharacter->get<HeroController>()->GetGroundNear();
    listCodeTerrain = Modules::isMultiPlayer ? sticCodeTerrain : "";
    int position = firstShownPosition();
    if (listShowTerrain.size() < 2)
        return {indexScenesNow, position, 0, ground};
    // The search goes back to the nearest earlier chunk that supports a start, without wrapping,
    // so it can end at -1. It returns before any shown codes are recorded.
    if (!shownChunk(0).supportMenu) {
        do
            --position;
        while (position >= 0 && !pooledChunk(position).supportMenu);
        return {indexScenesNow, position, 0, 0};
    }
    recordShownCodes();
    const TerrainInformation& second = shownChunk(1);
    // The second chunk's near end is closer than destanShowMore: at length 60 and a margin of 15,
    // its middle is below z 45. As no run may start on it, z and ground are given up.
    if (!second.supportMenu && second.z() < second.lengthTerrain / 2 + destanShowMore)
        return {indexScenesNow, position, 0, 0};
    return {indexScenesNow, position, shownChunk(0).z(), ground};
}

int TerrainController::firstShownPosition() const {
    // runCodeTerrain is already the next position to lay, so the first shown one is
    // maxShowTerrainFront back. With 10 chunks, 4 shown and 2 next, -2 becomes 8; in the tutorial
    // it becomes 2.
    const int position = runCodeTerrain - maxShowTerrainFront;
    if (position >= 0)
        return position;
    return position + (Run::isInTutorial() ? maxShowTerrainFront : chunkCount());
}

void TerrainController::recordShownCodes() {
    if (Modules::isMultiPlayer) {
        for (const std::string& code : listOfstaticCodeTerrain)
            listCodeTerrain += code;
        return;
    }
    // The separator goes between codes, the form that drawReplacement takes apart.
    for (size_t i = 0; i < listShowTerrain.size(); ++i)
        listCodeTerrain += (i > 0 ? ";" : "") + shownChunk(i).codeTerrain;
}
