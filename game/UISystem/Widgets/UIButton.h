#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

namespace Dovrik {

/// Makes the button on its object swell while it is held.
class UIButton : public Component {
public:
    enum class PointerState { None, Down, Up };

    float mux = 1.05f; ///< The size while held, over the size at creation.
    bool canAnimate = true;
    Curve buttonCurve{Ease::OutQuad};

    PointerState pState = PointerState::None;

    void onCreate() override;

private:
    void Animate(PointerState state, Vec2 from, Vec2 to);

    Ref<Button> button_;
    Vec2 largeSize{1};
    Tween swell_;
};

} // namespace Dovrik
