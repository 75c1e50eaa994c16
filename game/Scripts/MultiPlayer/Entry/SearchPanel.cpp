/*
 * Shows a player's name and passes oppoID to FindFriendsPanel when pressed. SetData leaves oppoID
 * alone, so whoever fills the row must set it too.
 */
#include "game/Scripts/MultiPlayer/Entry/SearchPanel.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/MultiPlayer/Entry/FindFriendsPanel.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SearchPanel, Component) {
    REQUIRED(playerName);
    HANDLERS(ChallangeFriend);
}

void SearchPanel::SetData(const std::string& name) {
    playerName->setText(name);
}

void SearchPanel::ChallangeFriend() {
    AudioManager::Instance()->ButtonClick();
    FindFriendsPanel::instance->PlayNow(oppoID);
}
