/*
 * Ends the app from the notice's OK button: the click sounds, the popup hides, and the world is
 * told to quit, in that order.
 */
#include "game/GlobalScript/StartUp/UnderMaintainance.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/ViewController.h"

COMPONENT(UnderMaintainance, UISystem::Popup) {
    HANDLERS(OkBU_Click, ClosePopup);
}

void UnderMaintainance::OkBU_Click() {
    AudioManager::Instance()->ButtonClick();
    Hide();
    Log::info("Application is close");
    world().quit();
}

void UnderMaintainance::ClosePopup() {
    navigator().HidePopup(PopupName::GlobalErrorPopup);
}
