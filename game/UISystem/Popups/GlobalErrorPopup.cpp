/*
 * Shows an error message raised from anywhere in the game. Raise is static and stores the text
 * before asking the navigator for the popup, because Show reads it from there.
 */
#include "game/UISystem/Popups/GlobalErrorPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(GlobalErrorPopup, UISystem::Popup) {
    REQUIRED(ErrorTxt, title);
    HANDLERS(ClosePopup, ClosePopupInGameScene);
}

void GlobalErrorPopup::Raise(std::string message) {
    ErrorMsg = std::move(message);
    navigator().ShowPopup(PopupName::GlobalErrorPopup);
}

void GlobalErrorPopup::Raise(std::string message, std::string title) {
    TitleMsg = std::move(title);
    Raise(std::move(message));
}

void GlobalErrorPopup::Show() {
    Popup::Show();
    // Set on every call, even when the base Show finds the page already shown, so a newer message
    // can replace the old one.
    ErrorTxt->setText(ErrorMsg);
    title->setText("oops!");
}

void GlobalErrorPopup::ClosePopup() {
    AudioManager::Instance()->ButtonClick();
    ClosePopupInGameScene();
}

void GlobalErrorPopup::ClosePopupInGameScene() {
    navigator().HidePopup(PopupName::GlobalErrorPopup);
}
