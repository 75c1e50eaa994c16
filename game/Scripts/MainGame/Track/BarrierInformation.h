#pragma once

#include "game/Prelude.h"

class BarrierController;

/// neverFall is a ramp, and a hoverboard does not save the hero from Die.
ENUM(TypeBarrier, normal, alwaysFall, neverFall, slowSpeed, Die)
ENUM(TypeFalling, front, back, backScene, policeCatch)

/// On each collider of an obstacle: what meeting it means for the hero.
class BarrierInformation final : public Component {
public:
    TypeBarrier typeBarrier = TypeBarrier::normal;
    TypeFalling typeFalling = TypeFalling::back;
    bool supportSkis = false; ///< A hoverboard can run along it.
    bool isWallLeft = false;  ///< A wall on the hero's left: the right side of an obstacle.
    bool isWallRight = false;
    bool neverDestroy = false;
    bool isBogy = false; ///< A neverFall collider that is not climbed.
    Ref<Object> parentBarrier;

    void onCreate() override;

    bool isWall() const { return isWallLeft || isWallRight; }
    /// The obstacle that this is part of, unless it may never be cleared away.
    Ref<BarrierController> removableBarrier() const;
};
