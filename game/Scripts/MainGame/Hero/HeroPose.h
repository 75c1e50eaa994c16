#pragma once

#include "game/Scripts/MainGame/Hero/HeroLook.h"

/// A hero that only stands on a page and repeats one clip, in the clothes that the player has
/// chosen.
class HeroPose final : public HeroLook {
public:
    void onEnable() override;
};
