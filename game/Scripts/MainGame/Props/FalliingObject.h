#pragma once

#include "game/Prelude.h"

/// Drops to `lastPos` when the hero comes near: the faster the game, the sooner and the faster.
/// It is back up each time it appears.
class FalliingObject : public Component {
public:
    float activationRange = 0;
    float fallSpeed = 5, fallSpeed1 = 5, fallSpeed2 = 5;
    float lastPos = 0;
    float yPos = 1; ///< It stays where it is below this local height.
    Ref<Particles> dustParticals;

    void onCreate() override { restHeight_ = object().localPosition().y; }
    void onEnable() override;
    void onFrame() override;

protected:
    /// The further range from each of these game speeds on: the top one, 1.3, 1.2, 1.1, 1 and 0.9.
    using RangeBonuses = std::array<float, 6>;

    virtual RangeBonuses rangeBonuses() const { return {70, 55, 35, 20, 10, 0}; }
    virtual void showFalling(bool) {}

private:
    float range() const;
    void fall();

    float restHeight_ = 0;
    bool isFalling = false;
};
