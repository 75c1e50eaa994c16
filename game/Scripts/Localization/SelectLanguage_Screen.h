#pragma once

#include "game/UISystem/Screen.h"

namespace Trevanto {

namespace Localization {
class Language_Item;
}

/// The choice of the interface's language. The run's classic pages have a choice of their own.
class SelectLanguage_Screen final : public UISystem::Screen {
public:
    static inline std::string SelectedLanguage;

    std::vector<Ref<Localization::Language_Item>> LanguageItems;

    void onCreate() override;
    void Show() override;
    void BackButton();

private:
    void SelectedLanguageName(std::string LangName);
    void ChangeTheOtherButtons();
};

} // namespace Trevanto
