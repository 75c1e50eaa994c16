/*
 * Looks up classic texts by name in one table, which the library loads under the key "all". A
 * ClassicText holds only a name and perhaps a row number; each read goes through rowOf to the
 * table's row and picks the language there by index. Content fields are checked against the same
 * table as they are parsed.
 */
#include "game/Scripts/Localization/AllLanguages.h"

#include "engine/content/Binder.h"
#include "engine/content/Translations.h"
#include "engine/core/Strings.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/Options.h"

using engine::Translations;

namespace {

struct ClassicTables : Translations {
    static constexpr std::string_view kKind = "classicTexts";

    explicit ClassicTables(Translations texts) : Translations(std::move(texts)) {}

    /// The values are put in once, on first use, and never refreshed.
    static Asset<ClassicTables> load(const engine::AssetSource& source) {
        // Both placeholders are replaced in the raw bytes, before parsing, so that one pass covers
        // each row and language.
        std::string bytes = engine::replaceAll(source.bytes, "{gameName}", AllLanguages::gameName);
        bytes = engine::replaceAll(bytes, "{coins}", std::to_string(Modules::coinBonusInvite));
        return std::make_shared<ClassicTables>(fromBytes(bytes));
    }
    static const ClassicTables& of(engine::Library& library) {
        return *library.load<ClassicTables>("all");
    }

    const auto& entry(std::string_view key) const {
        const auto found = rows.find(key);
        // A wrong name throws rather than showing an empty label.
        if (found == rows.end())
            throw engine::Error("there is no classic text named \"{}\"", key);
        return *found;
    }
};

ASSET(ClassicTables);

const Translations::Row& rowOf(const ClassicText& text) {
    const ClassicTables& tables = ClassicTables::of(service<engine::Library>());
    if (text.item < 0)
        return tables.entry(text.name).second;
    // Item 2 of "heroInfoHero" is the row "heroInfoHero/2"; a negative item means that the name is
    // the whole key.
    return tables.entry(fmt::format("{}/{}", text.name, text.item)).second;
}

} // namespace

const std::string& ClassicText::operator[](int language) const {
    return rowOf(*this).at(size_t(language));
}

const std::string& ClassicText::now() const {
    return (*this)[Modules::indexLanguage];
}

// Only a whole text that is equal counts, not a part of one.
bool ClassicText::contains(std::string_view text) const {
    return std::ranges::count(rowOf(*this), text) > 0;
}

void parseField(ClassicText& field, std::string_view text, const engine::Binder& binder) {
    // The name is a view, so it is taken from the table's own key and not from `text`, which may
    // not last as long as the field.
    field = {ClassicTables::of(binder.library).entry(text).first};
}

std::optional<int> AllLanguages::indexOf(std::string_view code) {
    for (size_t i = 0; i < kLanguageCount; ++i)
        if (listLangShort[i] == code && listSupport[i])
            return int(i);
    return std::nullopt;
}
