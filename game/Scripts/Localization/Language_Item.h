#pragma once

#include "engine/content/StringTable.h"
#include "game/Prelude.h"

namespace Trevanto::Localization {

/// The preference that holds the name of the language that the player chose ("Spanish").
inline constexpr std::string_view kLanguageChoiceKey = "SelectedLanguage";

/// A button of the language screen. Hidden pages stay active, so at every load of the shell the
/// button of the stored language applies it again.
class Language_Item final : public Component {
public:
    using languages = engine::Locale;

    languages LanguageName = languages::English;
    Ref<Object> SelectedTickMark;
    Ref<Image> LanguageButtonImage;
    Asset<Sprite> DefaultButtonSprite, SelectedButtonSprite;
    Ref<Button> LanguageButton;
    Event<std::string> LanguageSelected; ///< With the name of the language that this has set.

    void onStart() override;

    /// Applies, stores and reports the language.
    void SetLanguage(languages LangName);
    /// What the first start does with an empty store: English, unless a language has been chosen.
    void StartAfresh();
    void ChangeButtonStatus();
};

} // namespace Trevanto::Localization
