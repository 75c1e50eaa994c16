#pragma once

#include "engine/scene/Event.h"
#include "engine/ui/Control.h"

#include <optional>

namespace engine {

class Image;

/// A value along a horizontal track. With `readOnly` it is a progress bar.
class Slider final : public Control {
public:
    float value = 0; ///< Assigning it changes the look alone; setValue also tells the listeners.
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool readOnly = false;
    Event<float> onChange;
    Ref<Image> fill;  ///< Its fill amount follows the value.
    Ref<Object> knob; ///< Travels across its parent, which is the track.

    void setValue(float wanted);
    /// The value as a share of the range, from 0 to 1.
    float share() const;

    bool catchesPointer() const override { return !readOnly; }
    bool takesDrag(Vec2) const override { return true; }
    void onPointerDown(const Press& press) override { onPointerMove(press); }
    void onPointerMove(const Press& press) override;
    void influence(Look& look) const override;
    void prepare() override;

private:
    std::optional<float> shownShare_;
};

} // namespace engine
