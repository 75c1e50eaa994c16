/*
 * Keeps the language buttons in step with the one selected name. A button's LanguageSelected event
 * updates that name and then has each button compare itself with it.
 */
#include "game/Scripts/Localization/SelectLanguage_Screen.h"

#include "engine/content/Register.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Localization/Language_Item.h"

namespace Trevanto {

COMPONENT(SelectLanguage_Screen, UISystem::Screen) {
    REQUIRED(LanguageItems);
    HANDLERS(BackButton);
}

// Any button could serve a sign-out, as StartAfresh sets English whatever its own language; the
// first is used, so the list must not be empty.
void SelectLanguage_Screen::onCreate() {
    Screen::onCreate();
    for (const auto& item : LanguageItems)
        item->LanguageSelected.listen(this, &SelectLanguage_Screen::SelectedLanguageName);
    // The store has forgotten the choice, so the next player starts as a first start would.
    onSignedOut.listen(this, [this] { LanguageItems.front()->StartAfresh(); });
}

void SelectLanguage_Screen::Show() {
    Screen::Show();
    // Redrawn at each showing, as the name is static and may have been set before this screen
    // listened.
    ChangeTheOtherButtons();
}

void SelectLanguage_Screen::BackButton() {
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
    navigator().ShowPopup(PopupName::gameSetting);
}

void SelectLanguage_Screen::SelectedLanguageName(std::string LangName) {
    SelectedLanguage = std::move(LangName);
    ChangeTheOtherButtons();
}

void SelectLanguage_Screen::ChangeTheOtherButtons() {
    for (const auto& item : LanguageItems)
        item->ChangeButtonStatus();
}

} // namespace Trevanto
