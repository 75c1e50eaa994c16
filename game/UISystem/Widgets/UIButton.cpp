/*
 * Listens to the button's press and release and plays a scale tween for each.
 */
#include "game/UISystem/Widgets/UIButton.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"

namespace Dovrik {

namespace {

constexpr float kSwellSeconds = 0.2f;

} // namespace

COMPONENT(UIButton, Component) {
    FIELDS(mux, canAnimate, buttonCurve);
}

void UIButton::onCreate() {
    // At a scale of 1, the default factor gives 1.05.
    largeSize = Vec2(object().localScale()) * mux;
    button_ = object().get<Button>();
    button_->onPress.listen(this, [this] { Animate(PointerState::Down, Vec2(1), largeSize); });
    button_->onRelease.listen(this, [this] { Animate(PointerState::Up, largeSize, Vec2(1)); });
}

void UIButton::Animate(PointerState state, Vec2 from, Vec2 to) {
    // A button that is not interactable gets no animation, and pState keeps its value.
    if (!canAnimate || !button_->interactable)
        return;
    pState = state;
    // A release during the swell must replace it, or two tweens would drive the scale.
    swell_.kill();
    swell_ =
        Tween::scale(this, *this, Vec3(to, 1), kSwellSeconds).from(Vec3(from, 1)).ease(buttonCurve);
}

} // namespace Dovrik
