#pragma once

#include "game/Prelude.h"

class TrackPlan;

/// The chunk codes of one set, in the order of the track.
struct ListCodeTerrain {
    std::vector<std::string> listTerrain;
};
RECORD(ListCodeTerrain, listTerrain)

/// The pooled chunks of one set; an entry is empty where no template has the code.
struct ListUseTerrain {
    std::vector<Ref<Object>> listTerrain;
};

/// Builds an environment's chunks as its own inactive children, one for each occurrence of a code
/// and one a step. Its object is kept across scenes.
class CreatePoolTerrains final : public Component {
public:
    std::vector<Ref<Object>> listTypeTerrain;         ///< The chunk templates.
    std::vector<ListCodeTerrain> listSceneTerrain;    ///< The sets of ordinary runs...
    std::vector<ListCodeTerrain> listOfStaticTerrain; ///< ...and of matches.

    std::vector<ListUseTerrain> listUseTerrain;
    Ref<Object> surroundings; ///< An inactive copy of the template that carries the TrackPlan.
    int totalObject = 0;
    int runTime = 0; ///< How many chunks are built.

    void onCreate() override;
    void onStep() override;

    /// A TrackPlan among the templates supplies the sets.
    void CallStart();
    float GetPercent() const { return totalObject > 0 ? float(runTime) / float(totalObject) : 0; }

private:
    void adopt(const TrackPlan& plan);
    const std::vector<ListCodeTerrain>& sets() const;
    Ref<Object> buildChunk(std::string_view code);
    void closeFinishedSets();

    size_t indexI = 0; ///< The set being built.
    std::vector<Ref<Object>> listTerrainNow;
};
