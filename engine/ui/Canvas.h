#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Shows the widgets on and below its object while it is enabled. Disabling it hides them and
/// nothing more: the objects stay active. The outermost canvas takes the size of the display.
class Canvas final : public Widget {
public:
    /// Higher is in front; among equals, the one enabled last. A canvas inside another that leaves
    /// this at 0 is drawn in its place in the tree.
    int order = 0;

    /// Live, as is every canvas above it.
    bool isShown() const;
    bool isOutermost() const;
    void fitDisplay();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void influence(Look& look) const override;

private:
    Ref<Canvas> outer() const;

    Seat seat_;
};

} // namespace engine
