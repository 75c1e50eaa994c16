#pragma once

#include "game/UISystem/SingletonBehaviour.h"

namespace Trevanto::Animations {

ENUM(CloudType, key, coin, shield, blaster)

/// Flies "clouds", small icons of a reward, into the wallet. It owns the flights, because they
/// outlast the row that they start from.
class CloudSpawnManger final : public SingletonBehaviour<CloudSpawnManger> {
public:
    Ref<Object> CurrencyPrefab, BlasterPrefab, ShieldPrefab, SaveKeyPrefab;
    int NumberOfSpawning = 10; ///< For a reward too large to be counted out.

    /// Empty for an unknown reward type.
    Ref<Object> cloudTemplate(std::string_view type) const;
    int cloudCount(std::int64_t quantity) const;

    /// The cloud appears near `from`, later the higher its `index`, and then flies to `to`.
    void fly(Ref<Object> cloudTemplate, Ref<Object> parent, Vec3 from, Vec3 to, int index);
};

} // namespace Trevanto::Animations
