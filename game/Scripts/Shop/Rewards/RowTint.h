#pragma once

#include "game/Prelude.h"

/// Colours a list's card by its position, so that neighbours differ.
class RowTint final : public Component {
public:
    Ref<Image> bg;
    std::vector<Color> colors;

    void apply(int position);
};
