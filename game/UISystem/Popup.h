#pragma once

#include "game/UISystem/BaseUI.h"
#include "game/UISystem/ViewController.h"

namespace UISystem {

/// A page over the screens. Its first child is the overlay, and its second the content.
class Popup : public BaseUI {
public:
    PopupName id = PopupName::None; ///< The scene's navigator registers the page under this.

    Ref<Object> overlay;

    void onCreate() override;
    int contentIndex() const override { return 1; }
};

} // namespace UISystem
