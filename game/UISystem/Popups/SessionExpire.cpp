#include "game/UISystem/Popups/SessionExpire.h"

#include "engine/content/Register.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SessionExpire, UISystem::Popup) {
    HANDLERS(Ok_BU, LoadMainScene);
}

void SessionExpire::onCreate() {
    Popup::onCreate();
    instance = this;
}

void SessionExpire::Ok_BU() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::LoginScreenScreen);
    navigator().HideAllPopups();
}

void SessionExpire::LoadMainScene() {
    Time::setScale(1); // The run may have been paused, and the shell would stand still.
    world().loadScene(kShellScene);
    Hide();
}
