/*
 * Turns lists of chunk codes into inactive copies of the templates, spreading the work over the
 * fixed steps. CallStart() takes the sets from a TrackPlan if it finds one, counts their chunks
 * and resets the progress; onStep() then builds one chunk at a time until runTime reaches
 * totalObject. Finished sets move to listUseTerrain in the order of the track.
 */
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/MainGame/Track/TrackPlan.h"

COMPONENT(CreatePoolTerrains, Component) {
    FIELDS(listTypeTerrain, listSceneTerrain, listOfStaticTerrain);
    HANDLERS(CallStart);
}

void CreatePoolTerrains::onCreate() {
    object().keepAcrossScenes();
}

void CreatePoolTerrains::adopt(const TrackPlan& plan) {
    const auto codesOf = [](const PlannedSet& set) {
        ListCodeTerrain codes;
        for (const Ref<TerrainInformation>& chunk : set.chunks)
            codes.listTerrain.push_back(chunk->codeTerrain);
        return codes;
    };
    listSceneTerrain.clear();
    std::ranges::transform(plan.sets, std::back_inserter(listSceneTerrain), codesOf);
    listOfStaticTerrain = {codesOf(plan.match)};
    surroundings = instantiate(plan.object(), object());
}

void CreatePoolTerrains::CallStart() {
    for (const Ref<Object>& each : listTypeTerrain)
        if (const auto plan = each->get<TrackPlan>())
            adopt(*plan);
    indexI = 0;
    runTime = totalObject = 0;
    listTerrainNow.clear();
    // Counts the sets of the current mode alone. Sets of 4 and 6 chunks make a total of 10, and
    // GetPercent() gives 0.3 after three steps.
    for (const ListCodeTerrain& set : sets())
        totalObject += int(set.listTerrain.size());
    // Passes over empty sets at the front, or the first step would ask one of them for a chunk it
    // does not have.
    closeFinishedSets();
}

void CreatePoolTerrains::onStep() {
    if (runTime >= totalObject)
        return;
    // The number of chunks already built for this set is also the index of the next code.
    listTerrainNow.push_back(buildChunk(sets().at(indexI).listTerrain.at(listTerrainNow.size())));
    ++runTime;
    closeFinishedSets();
}

const std::vector<ListCodeTerrain>& CreatePoolTerrains::sets() const {
    return Modules::isMultiPlayer ? listOfStaticTerrain : listSceneTerrain;
}

Ref<Object> CreatePoolTerrains::buildChunk(std::string_view code) {
    for (const Ref<Object>& each : listTypeTerrain) {
        const auto original = each->get<TerrainInformation>();
        if (!original || original->codeTerrain != code)
            continue;
        TerrainInformation& chunk = instantiate(original, object());
        chunk.GetStart();
        chunk.object().setActive(false);
        return chunk.object();
    }
    // An unknown code still takes up an entry, so the set reaches its full size and its indexes
    // match those of the codes.
    return {};
}

void CreatePoolTerrains::closeFinishedSets() {
    // Loops because empty sets may follow the one just finished. The exchange leaves
    // listTerrainNow empty for the next set.
    for (; indexI < sets().size() && listTerrainNow.size() == sets()[indexI].listTerrain.size();
         ++indexI)
        listUseTerrain.push_back({std::exchange(listTerrainNow, {})});
}
