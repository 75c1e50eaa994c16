#pragma once

#include "game/Scripts/MainGame/Hero/HeroClips.h"

/// The chosen hero as a figure on a page, which owns it. The page draws its shadow.
class HeroDisplay {
public:
    using Pose = HeroClips::Clip HeroClips::*;

    /// Replaces the figure with a newly dressed one that loops this clip.
    Object& show(Ref<Object> parent, Pose pose);
    /// Replaces it with a copy of one of the hero's ready-made models.
    Object& showModel(Ref<Object> parent, Ref<Object> model);
    void remove();

    Ref<Object> figure() const { return figure_; }

private:
    Ref<Object> figure_;
};
