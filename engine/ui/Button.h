#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

namespace engine {

/// While it is held it darkens and its children sink; while it is not interactable it is grey.
class Button : public Control {
public:
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;
    float sink = 6;
    bool darkens = true;
    bool greys = true;

    void influence(Look& look) const override;
    void influenceChildren(Look& look) const override;
    void onPointerDown(const Press&) override;
    void onPointerUp(const Press&) override;
    void onPointerClick() override { onClick(); }
    void onDisable() override { isHeld_ = false; }

private:
    bool isHeld_ = false;
};

} // namespace engine
