#pragma once

#include "engine/animation/Tween.h"
#include "game/Prelude.h"

class ComponentAnimation;

namespace UISystem {

class UIAnimator;

/// A page: a component on the top object of its own canvas. Hiding it only switches the canvas off,
/// so its objects stay active and its routines run on. Overrides call the base operation.
class BaseUI : public Component {
public:
    Ref<Image> Backgound;   ///< Fades in at every show.
    Ref<Object> Foreground; ///< Pops in at every show.
    std::vector<Ref<ComponentAnimation>> UIElementAnimations;

    Ref<Object> content;
    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;
    Ref<UIAnimator> uiAnimator;
    /// Counts as shown. False at once on Hide, while an animation may still show the page.
    bool isActive = false;

    void onCreate() override;

    virtual void Disable();
    virtual void Enable();
    /// Does nothing for a page that is shown already.
    virtual void Show();
    virtual void Hide();
    /// The last step of a show: where a page refills its content.
    virtual void Redraw() {}

    void PlayComponentAnimation();

    /// Which child of the page's object is the content.
    virtual int contentIndex() const { return 0; }

private:
    void PlayEntrance();

    Tween backgroundFade_;
    float backgroundAlpha_ = 1; ///< Kept, so that a show during the fade does not dim it for good.
};

} // namespace UISystem
