#pragma once

#include "game/Prelude.h"

namespace Trevanto::Utils {

struct PooledObjectInfo {
    std::string lookUpString;                 ///< The template's name.
    std::vector<Ref<Object>> InActiveObjects; ///< Oldest first.
};

/// Reuses the rows of list pages. Released objects stay under their parents and die with them. An
/// object is known by its name, so it must keep the one that it was made with.
class ObjectPoolManager {
public:
    static inline std::vector<PooledObjectInfo> ObjectPools;

    /// An active copy of the template. A reused one keeps its local position instead of taking
    /// `spawnPosition`, and its place among the same parent's children unless `setLastChild`.
    static Object& SpawnObject(Ref<Object> objectToSpawn, Ref<Object> parent, Vec3 spawnPosition,
                               Quat spawnRotation = engine::kNoRotation, bool setLastChild = false);
    static void ReturnToObjectPool(Ref<Object> obj);
};

} // namespace Trevanto::Utils
