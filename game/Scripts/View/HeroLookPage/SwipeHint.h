#pragma once

#include "game/Prelude.h"

/// Arrows that light up in turn while their object is active.
class SwipeHint final : public Component {
public:
    std::vector<Ref<Image>> swipeArrowList;
    std::vector<float> opacities{0.6f, 0.2f, 1};

    void onEnable() override { start(fadeInTurn()); }

private:
    Routine fadeInTurn();
};
