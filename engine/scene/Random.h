#pragma once

#include "engine/scene/World.h"

/// The game's one random source. What only decorates (particles, say) keeps a RandomSource of its
/// own, so that drawing or not drawing never changes a run.
namespace engine::Random {

/// From `min` up to but not including `max`.
inline int range(int min, int max) {
    return world().random().range(min, max);
}

inline float range(float min, float max) {
    return world().random().range(min, max);
}

/// Draws 0 to 99 and tells whether that is below `percent`.
inline bool chance(int percent) {
    return range(0, 100) < percent;
}

/// One element of a list; throws when there is none.
template <class List>
const auto& pick(const List& list) {
    return list.at(size_t(range(0, int(list.size()))));
}

} // namespace engine::Random
