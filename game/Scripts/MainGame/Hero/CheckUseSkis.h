#pragma once

#include "game/Prelude.h"

/// Shows the board that a hero carries while it owns one and rides none.
class CheckUseSkis final : public Component {
public:
    Ref<Object> boneControllSkis; ///< Where a ridden board hangs.
    Ref<Object> meshShowSkis;

    void onStep() override;
};
