#include "game/Scripts/MainGame/Track/TrackPlan.h"

#include "engine/content/Register.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"

COMPONENT(TrackPlan, Component) {
    FIELDS(sets, match);
}

namespace {

/// One more than are shown at a time, and as many as a bonus road lays at once.
constexpr size_t kFewestChunks = 5;
/// The tutorial goes round this many, and hides obstacles but not holes.
constexpr size_t kTutorialChunks = 4;

void checkAlternatives(const PlannedSet& set) {
    for (const auto& chunk : set.chunks)
        for (const std::string& code : chunk->listTerrainRan)
            if (std::ranges::none_of(set.chunks,
                                     [&](auto each) { return each->codeTerrain == code; }))
                throw engine::Error("the alternative {} of chunk {} is not in its set", code,
                                    chunk->codeTerrain);
}

} // namespace

void TrackPlan::check() const {
    const auto isShort = [](const PlannedSet& set) { return set.chunks.size() < kFewestChunks; };
    if (sets.size() < 2 || std::ranges::any_of(sets, isShort) || isShort(match))
        throw engine::Error("the normal, bonus and match sets need {} chunks each", kFewestChunks);
    std::ranges::for_each(sets, checkAlternatives);
    for (size_t i = 0; i < kTutorialChunks; ++i)
        if (!sets[0].chunks[i]->supportMenu)
            throw engine::Error("a run must be able to start on the first {} chunks",
                                kTutorialChunks);
}
