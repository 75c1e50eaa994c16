/*
 * Closes the prize notice with a click sound, by its name through the navigator.
 */
#include "game/UISystem/Popups/Disclosure.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(Disclosure, UISystem::Popup) {
    HANDLERS(Close_BU);
}

void Disclosure::Close_BU() {
    AudioManager::Instance()->ButtonClick();
    navigator().HidePopup(PopupName::DisclosurePopup);
}
