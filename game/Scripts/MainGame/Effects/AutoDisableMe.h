#pragma once

#include "game/Prelude.h"

/// A placeholder, which hides once the picture that it stands in for has arrived.
class AutoDisableMe final : public Component {
public:
    Ref<Image> imageCheck;

    void onStep() override;
};
