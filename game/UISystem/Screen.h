#pragma once

#include "game/UISystem/BaseUI.h"
#include "game/UISystem/ViewController.h"

namespace UISystem {

/// A full-size page, of which one is current. Its first child is the content.
class Screen : public BaseUI {
public:
    ScreenName id = ScreenName::None; ///< The scene's navigator registers the page under this.
};

} // namespace UISystem
