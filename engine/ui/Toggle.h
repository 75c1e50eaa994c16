#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// A button that is on or off: a switch, a tick box or, in a group, a tab.
class Toggle final : public Button {
public:
    bool isOn = false; ///< Assigning it changes the look alone; setOn also tells the listeners.
    Event<bool> onChange;
    /// Of the toggles below this object that name it, one is on at most, and a press never
    /// switches that one off.
    Ref<Object> group;
    Ref<Object> whenOn;  ///< Active while it is on.
    Ref<Object> whenOff; ///< Active while it is off.
    Ref<Object> knob;    ///< Glides to its parent's left edge for off, the right for on.

    void setOn(bool on);

    void onPointerClick() override;
    void prepare() override;
    void animate(float seconds) override;

private:
    void switchOthersOff();

    float knobShare_ = -1; ///< Negative until first shown.
};

} // namespace engine
