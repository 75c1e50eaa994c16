#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Children in equal cells, row by row from the top left. `fit` sets the height.
class GridLayout final : public Layout {
public:
    Vec2 cell{100}; ///< Every child takes this size.
    Vec2 spacing{0};
    int columns = 0; ///< 0 is as many as fit.

    GridLayout() { align.share.y = 1; }

    void prepare() override;
    void check() const override;

private:
    void place() override;
};

} // namespace engine
