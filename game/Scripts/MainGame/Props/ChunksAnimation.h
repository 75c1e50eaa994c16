#pragma once

#include "game/Prelude.h"

/// Bobs some objects between two heights. They share one direction, which turns when any of them
/// leaves the band.
class ChunksAnimation final : public Component {
public:
    std::vector<Ref<Object>> animationObject;
    std::vector<int> speed; ///< One for each object.
    float minY = 0, maxY = 1;

    void onFrame() override;
    void check() const override;

private:
    float direction = 1;
};
