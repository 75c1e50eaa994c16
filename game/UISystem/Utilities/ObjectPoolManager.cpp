/*
 * Recycles objects through pools keyed by template name. A spawn takes the longest-idle living
 * object of its template's pool, making the pool at first need, and instantiates a new one only
 * when none is idle. A return strips the copy suffix from the object's name to find that pool
 * again, so it accepts only names whose pool already exists.
 */
#include "game/UISystem/Utilities/ObjectPoolManager.h"

#include <algorithm>

namespace Trevanto::Utils {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

PooledObjectInfo* findPool(std::string_view name) {
    auto& pools = ObjectPoolManager::ObjectPools;
    const auto found = std::ranges::find(pools, name, &PooledObjectInfo::lookUpString);
    return found == pools.end() ? nullptr : &*found;
}

Ref<Object> takeOldest(PooledObjectInfo& pool) {
    std::vector<Ref<Object>>& idle = pool.InActiveObjects;
    // Idle objects can be destroyed along with their parents, so the dead ones are dropped before
    // one is picked.
    std::erase_if(idle, [](const Ref<Object>& each) { return !each || each->isDoomed(); });
    if (idle.empty())
        return {};
    const Ref<Object> oldest = idle.front();
    idle.erase(idle.begin());
    return oldest;
}

} // namespace

Object& ObjectPoolManager::SpawnObject(Ref<Object> objectToSpawn, Ref<Object> parent,
                                       Vec3 spawnPosition, Quat spawnRotation, bool setLastChild) {
    PooledObjectInfo* pool = findPool(objectToSpawn->name);
    Ref<Object> spawned = takeOldest(pool ? *pool : ObjectPools.emplace_back(objectToSpawn->name));
    if (spawned) {
        spawned->setRotation(spawnRotation);
        if (setLastChild || spawned->parent() != parent)
            spawned->setParent(parent);
    } else {
        spawned = instantiate(objectToSpawn, spawnPosition, spawnRotation, parent);
    }
    spawned->setActive(true);
    return *spawned;
}

void ObjectPoolManager::ReturnToObjectPool(Ref<Object> obj) {
    const std::string_view name = obj->name;
    // "Row(Clone)" gives "Row". For a name shorter than the suffix the subtraction wraps and
    // substr yields the whole name, which the ends_with test below then rejects.
    PooledObjectInfo* pool = findPool(name.substr(0, name.size() - kCopySuffix.size()));
    if (!pool || !name.ends_with(kCopySuffix)) {
        Log::warning("Trying to release an object that is not pooled{}", name);
        return;
    }
    // Listed twice, it would be handed to two users at once.
    if (std::ranges::count(pool->InActiveObjects, obj) == 0)
        pool->InActiveObjects.push_back(obj);
    obj->setActive(false);
}

} // namespace Trevanto::Utils
