#pragma once

#include "game/Scripts/MainGame/Items/NearbyScan.h"

/// On the invisibility model: obstacles melt away around it, but buildings only stop.
class invisibilityController final : public NearbyScan {
private:
    void workOn(Object& near) override;
};
