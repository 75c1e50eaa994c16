#pragma once

#include "game/Prelude.h"

class PlayParticle;

/// The pools of pickup effects, on Modules::poolOthers. An effect whose whole pool is busy is
/// skipped. The effects never leave this object, so the pools outlive every scene.
class HighItemsController final : public Component {
public:
    std::vector<Ref<Particles>> listParCoins, listParEatJumperCoins;
    std::vector<Ref<PlayParticle>> listParEatCoins, listParEatBigCoins, listParEatItems;
    std::vector<Ref<Object>> listCoins, listItems;

    static HighItemsController& shared();

    void PlayEffectCoin(Object& pickup);
    void PlayEffectEatCoins(Vec3 point);
    void PlayEffectEatBigCoins(Vec3 point);
    void PlayEffectEatJumperCoins(Vec3 point);
    void PlayEffectEatItems(Vec3 point);
    void ResetAllItems();

    void onCreate() override;
    void onLateFrame() override;

private:
    /// An effect that keeps its place on something else, as a child of it would.
    struct Rider {
        Ref<Particles> effect;
        Ref<Object> carrier;
        Vec3 offset;
    };

    void ride(const std::vector<Ref<Particles>>& pool, Object& carrier, Vec3 point);

    std::vector<Rider> riders_;
};
