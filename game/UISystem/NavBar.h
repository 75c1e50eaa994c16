#pragma once

#include "game/UISystem/BaseUI.h"

namespace UISystem {

/// A page that is neither a screen nor a popup, and so unknown to the navigator.
class NavBar : public BaseUI {};

} // namespace UISystem
