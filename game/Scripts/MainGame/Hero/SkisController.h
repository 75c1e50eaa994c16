#pragma once

#include "game/Prelude.h"

/// What the hero page tells about a hoverboard.
class SkisController final : public Component {
public:
    std::string idSkis = "001";
    float costSkis = 10000;
    int noteSkis = 0; ///< The index of its description in the classic tables.
    Asset<Sprite> iconSale;
};
