/*
 * Records whether the match is public or private and moves on to the stakes, where
 * EntryTable::PlayNow acts on that choice.
 */
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"

#include "engine/content/Register.h"
#include "game/Scripts/MultiPlayer/Entry/EntryTable.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SelectGameMode, UISystem::Popup) {
    HANDLERS(QuickMatch, FriendlyMatch, CloseSelectMode, ClosePopup);
}

void SelectGameMode::onCreate() {
    Popup::onCreate();
    // The mode is static and would otherwise carry over from the previous shell.
    gameMode = GameMode::Public;
}

void SelectGameMode::choose(GameMode mode) {
    AudioManager::Instance()->ButtonClick();
    gameMode = Modules::gameMode = mode;
    ClosePopup();
    // Requested before the popup shows, so that it opens with old rows gone.
    EntryTable::instance->GetTableList();
    navigator().ShowPopup(PopupName::EntryTable);
}

void SelectGameMode::CloseSelectMode() {
    AudioManager::Instance()->ButtonClick();
    Modules::isMultiPlayer = false;
    ClosePopup();
}

void SelectGameMode::ClosePopup() {
    navigator().HidePopup(PopupName::SelectMPGameMode);
}
