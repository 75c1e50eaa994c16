#pragma once

#include "game/Prelude.h"

class TerrainInformation;

/// The chunk templates of one set, in the order of the track.
struct PlannedSet {
    std::vector<Ref<TerrainInformation>> chunks;
};
RECORD(PlannedSet, chunks)

/// On the one template of a bundle that describes its environment: the chunk sets. The rest of that
/// template is the surroundings, which stand still while the track moves. See docs/track.md.
class TrackPlan final : public Component {
public:
    std::vector<PlannedSet> sets; ///< The normal set, then the bonus roads.
    PlannedSet match;

    void check() const override;
};
