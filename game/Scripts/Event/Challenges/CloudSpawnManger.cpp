/*
 * Launches reward icons that pop up around a point, fly to a counter and return to the object
 * pool. A caller first asks for the template of the reward type and for the number of clouds, then
 * calls fly() once for each with a rising index. Growth, flight and return are chained through
 * completion callbacks.
 */
#include "game/Scripts/Event/Challenges/CloudSpawnManger.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/ObjectPoolManager.h"

using Trevanto::Utils::ObjectPoolManager;

namespace Trevanto::Animations {
namespace {

constexpr int kMostCountedOut = 9;
constexpr float kScatter = 20;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSecondsApart = 0.05f;
constexpr float kFlightSeconds = 1;

void arrive(Ref<Object> cloud) {
    AudioManager::Instance()->PlaySound("TargetSFX");
    ObjectPoolManager::ReturnToObjectPool(cloud);
}

} // namespace

COMPONENT(CloudSpawnManger, Component) {
    REQUIRED(CurrencyPrefab, BlasterPrefab, ShieldPrefab, SaveKeyPrefab);
    FIELDS(NumberOfSpawning);
}

Ref<Object> CloudSpawnManger::cloudTemplate(std::string_view type) const {
    // The array follows the order of CloudType, so "shield", index 2, gives ShieldPrefab.
    if (const auto kind = engine::enumNamed<CloudType>(type))
        return std::array{SaveKeyPrefab, CurrencyPrefab, ShieldPrefab,
                          BlasterPrefab}[size_t(*kind)];
    Log::warning("This type of reward has no cloud");
    return {};
}

int CloudSpawnManger::cloudCount(std::int64_t quantity) const {
    // Up to 9 are flown one for one; 10 or more give NumberOfSpawning, and a negative quantity
    // gives none.
    return quantity > kMostCountedOut ? NumberOfSpawning : int(std::max<std::int64_t>(quantity, 0));
}

void CloudSpawnManger::fly(Ref<Object> cloudTemplate, Ref<Object> parent, Vec3 from, Vec3 to,
                           int index) {
    const Ref<Object> cloud = ObjectPoolManager::SpawnObject(cloudTemplate, parent, from);
    cloud->setPosition(
        from + Vec3{Random::range(-kScatter, kScatter), Random::range(-kScatter, kScatter), 0});
    // Each index adds 0.05 s: the cloud with index 3 starts growing at 0.15 s, takes off at 0.65 s
    // and lands at 1.65 s.
    Tween::scale(this, cloud, 1, kGrowSeconds)
        .from(0)
        .ease(Ease::InOutBack)
        .delay(float(index) * kSecondsApart)
        .onComplete([=, this] {
            Tween::move(this, cloud, to, kFlightSeconds).ease(Ease::InBack).onComplete([cloud] {
                arrive(cloud);
            });
        });
}

} // namespace Trevanto::Animations
