#pragma once

#include "game/Scripts/MainGame/Props/FalliingObject.h"

/// A meteor: it falls from far off and fast, and its meshes are unseen until it does.
class FalliingObjectM final : public FalliingObject {
public:
    FalliingObjectM();

private:
    RangeBonuses rangeBonuses() const override { return {60, 50, 40, 30, 20, 10}; }
    void showFalling(bool isShown) override;
};
