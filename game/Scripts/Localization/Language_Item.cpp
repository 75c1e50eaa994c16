/*
 * Each button stands for one language and can apply it to the string table, store it and report
 * it. On start the button of the stored language applies it, and a first start falls back to
 * English. SetLanguage ends by raising LanguageSelected, through which the language screen has its
 * buttons redraw themselves from the shared SelectedLanguage.
 */
#include "game/Scripts/Localization/Language_Item.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Localization/SelectLanguage_Screen.h"

using engine::preferences;

namespace Trevanto::Localization {
namespace {

constexpr std::string_view kHasStartedKey = "DefultLanguage";

} // namespace

COMPONENT(Language_Item, Component) {
    REQUIRED(SelectedTickMark, LanguageButtonImage, DefaultButtonSprite, SelectedButtonSprite,
             LanguageButton);
    FIELDS(LanguageName);
}

void Language_Item::onStart() {
    LanguageButton->onClick.listen(this, [this] { SetLanguage(LanguageName); });
    if (preferences().getString(kLanguageChoiceKey) == nameOf(LanguageName))
        SetLanguage(LanguageName);
    // Every button runs this, but the first to find the flag at 0 sets it to 1, so the later ones
    // pass over it.
    if (preferences().getFloat(kHasStartedKey) == 0)
        StartAfresh();
}

void Language_Item::StartAfresh() {
    // A choice already in the store is kept, and only the flag is written.
    if (!preferences().has(kLanguageChoiceKey))
        SetLanguage(languages::English);
    preferences().setFloat(kHasStartedKey, 1);
    preferences().commit();
}

// The language is a parameter rather than this button's own, since StartAfresh asks for English on
// whichever button it runs.
void Language_Item::SetLanguage(languages LangName) {
    const std::string name(nameOf(LangName));
    service<engine::StringTable>().setLocale(LangName);
    Log::info("{}", LocalizationManager::FindKeyEntry("Ad"));
    SelectLanguage_Screen::SelectedLanguage = name;
    preferences().setString(kLanguageChoiceKey, name);
    preferences().commit();
    api().FollowSocialMedia(engine::Json::object({{"language", name}}).dump(),
                            api().logOnly("The language was reported"),
                            api().logOnly("The language was not reported"));
    // Comes last, so that listeners find the locale, SelectedLanguage and the store already
    // changed.
    LanguageSelected(name);
}

void Language_Item::ChangeButtonStatus() {
    const bool isCurrent = SelectLanguage_Screen::SelectedLanguage == nameOf(LanguageName);
    SelectedTickMark->setActive(isCurrent);
    LanguageButtonImage->sprite = isCurrent ? SelectedButtonSprite : DefaultButtonSprite;
    // The current language's button can't be pressed, which spares a second store and report of
    // the same choice.
    LanguageButton->interactable = !isCurrent;
}

} // namespace Trevanto::Localization
