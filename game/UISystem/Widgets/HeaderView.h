#pragma once

#include "game/Prelude.h"

/// The two buttons of a screen's header.
class HeaderView : public Component {
public:
    void Setting_btnclick();
    void PluesBU_Click();
};
