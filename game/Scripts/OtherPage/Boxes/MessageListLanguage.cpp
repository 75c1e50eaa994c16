/*
 * Builds the list of supported languages and applies the one pressed. Each row's button passes its
 * index to ChangeLanguage, which saves it, refreshes the settings box and closes the list. The
 * same index reads the names, icons and fonts, so those tables must keep one order.
 */
#include "game/Scripts/OtherPage/Boxes/MessageListLanguage.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/OtherPage/Boxes/MessageSetting.h"

using namespace AllLanguages;

COMPONENT(MessageListLanguage, Component) {
    REQUIRED(settingBox, contentList, rowTemplate);
    HANDLERS(CloseListLanguage);
}

void MessageListLanguage::StartShowMessage() {
    // Rows of an earlier opening go first, or the list would grow each time.
    contentList->destroyChildren();
    for (size_t language = 0; language < kLanguageCount; ++language)
        if (listSupport[language])
            addRow(language);
}

void MessageListLanguage::addRow(size_t language) {
    Object& row = instantiate(rowTemplate, contentList);
    row.name = listLangShort[language];
    partOf<Image>(row, "Avatar").sprite = listIconLang.at(language);
    Text& name = partOf<Text>(row, "Name");
    name.font = listFontLangA.at(language);
    name.setText(listLanguage[language]);
    // The mark is set only here, as a choice closes the list and the next opening rebuilds it.
    row.find("Chosen")->setActive(int(language) == Modules::indexLanguage);
    // The index is captured by value, since the parameter is gone when the button is pressed.
    row.get<Button>()->onClick.listen(this, [this, language] { ChangeLanguage(int(language)); });
}

/// Fixed texts are ClassicLabels, which follow by themselves.
void MessageListLanguage::ChangeLanguage(int indexLang) {
    Modules::indexLanguage = indexLang;
    Modules::SaveSettingValue();
    settingBox->StartShowMessage();
    CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
    closeBox(object());
    Modules::playButtonSound();
}
