/*
 * Turns header clicks into navigation: one opens the settings popup over the current screen, the
 * other replaces that screen. Both need the scene's navigator to exist already.
 */
#include "game/UISystem/Widgets/HeaderView.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/ViewController.h"

COMPONENT(HeaderView, Component) {
    HANDLERS(Setting_btnclick, PluesBU_Click);
}

void HeaderView::Setting_btnclick() {
    AudioManager::Instance()->ButtonClick();
    navigator().ShowPopup(PopupName::gameSetting);
}

void HeaderView::PluesBU_Click() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::AdsScreen);
}
