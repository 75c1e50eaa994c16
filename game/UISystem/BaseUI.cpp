/*
 * Shows and hides one page, by itself or through a UIAnimator on the same object. Without an
 * animator the page comes and goes at once; with one, the animator calls Enable and Disable when
 * its animations need them. After Show or Hide, isActive tells what was last asked for, so a page
 * still on its way out already counts as hidden.
 */
#include "game/UISystem/BaseUI.h"

#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/UISystem/Animations/UIAnimator.h"
#include "game/UISystem/Elements/ComponentAnimation.h"

namespace UISystem {
namespace {

constexpr float kEntranceSeconds = 0.2f;
constexpr float kPopStartScale = 0.7f;
constexpr float kPopOvershoot = 3;

} // namespace

COMPONENT(BaseUI, Component) {
    FIELDS(Backgound, Foreground, UIElementAnimations);
    HANDLERS(Show, Hide, Enable, Disable, PlayComponentAnimation);
}

void BaseUI::onCreate() {
    canvas = object().get<Canvas>();
    uiAnimator = object().get<UIAnimator>();
    content = object().child(contentIndex());
    canvasGroup = content->get<CanvasGroup>();
}

void BaseUI::Disable() {
    if (canvas)
        canvas->setEnabled(false);
    isActive = false;
}

void BaseUI::Enable() {
    canvas->setEnabled(true);
    isActive = true;
    PlayComponentAnimation();
}

void BaseUI::Show() {
    // Showing a page that is already open does nothing, not even a Redraw.
    if (isActive)
        return;
    if (canvasGroup)
        canvasGroup->interactable = true;
    PlayEntrance();
    if (uiAnimator) {
        // Ends a hide routine still running, which would otherwise disable the page just shown.
        uiAnimator->StopHide();
        uiAnimator->StartShow();
    } else {
        Enable();
    }
    isActive = true;
    Redraw();
}

void BaseUI::Hide() {
    // Off from the start, so the content takes no input while it moves out.
    if (canvasGroup)
        canvasGroup->interactable = false;
    if (uiAnimator) {
        uiAnimator->StopShow();
        uiAnimator->StartHide();
    } else {
        Disable();
    }
    // The animator may disable the page only later. Set here, it lets a Show in the meantime go
    // through.
    isActive = false;
}

void BaseUI::PlayComponentAnimation() {
    for (const Ref<ComponentAnimation>& animation : UIElementAnimations)
        animation->PlayAnimation();
}

// In real time, because pages open over a paused run too.
void BaseUI::PlayEntrance() {
    if (Backgound) {
        Log::info("<color=yellow> BackGround Enable </color>");
        // During a fade the colour holds a value in between, so the full alpha is read only when
        // no fade is alive. A background of 0.8 that is reopened at 0.3 still fades to 0.8.
        if (!backgroundFade_.isAlive())
            backgroundAlpha_ = Backgound->color.a;
        backgroundFade_.kill();
        backgroundFade_ =
            Tween::fade(this, Backgound, backgroundAlpha_, kEntranceSeconds).from(0).realTime();
    }
    if (Foreground) {
        Log::info("<color=aqua> Foreground Enable </color>");
        // Grows from 0.7 to a little over full size and then settles at 1.
        Tween::scale(this, Foreground, 1, kEntranceSeconds)
            .from(kPopStartScale)
            .ease(Ease::OutBack, kPopOvershoot)
            .realTime();
    }
}

} // namespace UISystem
