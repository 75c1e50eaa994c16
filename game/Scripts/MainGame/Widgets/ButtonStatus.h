#pragma once

#include "game/Prelude.h"

/// Switches the button on its object between its enabled and its disabled look.
class ButtonStatus final : public Component {
public:
    Ref<Image> myBackground;
    Ref<Text> myText;
    Ref<Image> myIcon;
    Color enableColorBackground, disableColorBackground;
    Color enableColorText, disableColorText; ///< Of the icon too.

    void Enable() { setStatus(true); }
    void Disable() { setStatus(false); }
    void setStatus(bool enabled);
};
