#pragma once

#include "game/Scripts/MainGame/Items/NearbyScan.h"

/// Draws coins in. The sneaker and hoverboard kinds take only those that the hero has jumped over.
class MagnetController final : public NearbyScan {
public:
    float speedMove = 0.1f; ///< For each fixed step.
    float radiusEnd = 0.1f;

private:
    void workOn(Object& near) override;
};
