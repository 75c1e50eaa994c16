#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Cuts its children off at its rectangle. For a round picture, see Image::radius.
class Mask final : public Widget {
public:
    void influenceChildren(Look& look) const override;
};

} // namespace engine
