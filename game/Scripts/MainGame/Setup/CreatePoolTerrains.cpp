#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Match.h"

COMPONENT(CreatePoolTerrains, Component) {
    FIELDS(listTypeTerrain, listSceneTerrain, listOfStaticTerrain);
    HANDLERS(CallStart);
}

void CreatePoolTerrains::onCreate() {
    object().keepAcrossScenes();
}

void CreatePoolTerrains::CallStart() {
    indexI = 0;
    runTime = totalObject = 0;
    listTerrainNow.clear();
    for (const ListCodeTerrain& set : sets())
        totalObject += int(set.listTerrain.size());
    closeFinishedSets();
}

void CreatePoolTerrains::onStep() {
    if (runTime >= totalObject)
        return;
    listTerrainNow.push_back(buildChunk(sets().at(indexI).listTerrain.at(listTerrainNow.size())));
    ++runTime;
    closeFinishedSets();
}

const std::vector<ListCodeTerrain>& CreatePoolTerrains::sets() const {
    return Modules::isMultiPlayer ? listOfStaticTerrain : listSceneTerrain;
}

Ref<Object> CreatePoolTerrains::buildChunk(std::string_view) {
    return {};
}

void CreatePoolTerrains::closeFinishedSets() {
    for (; indexI < sets().size() && listTerrainNow.size() == sets()[indexI].listTerrain.size();
         ++indexI)
        listUseTerrain.push_back({std::exchange(listTerrainNow, {})});
}
