/*
 * Turns one flag into both the button's interactability and the colours of its background, label
 * and icon, so that what can be pressed and what looks pressable change together.
 */
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

COMPONENT(ButtonStatus, Component) {
    REQUIRED(myBackground);
    FIELDS(myText, myIcon, enableColorBackground, disableColorBackground, enableColorText,
           disableColorText);
    HANDLERS(Enable, Disable);
}

void ButtonStatus::setStatus(bool enabled) {
    object().get<Button>()->interactable = enabled;
    myBackground->color = enabled ? enableColorBackground : disableColorBackground;
    const Color foreground = enabled ? enableColorText : disableColorText;
    // Unlike the background, label and icon are optional, so each is tested before it is coloured.
    if (myText)
        myText->color = foreground;
    if (myIcon)
        myIcon->color = foreground;
}
