/*
 * Serves interface texts from a string table that is loaded from the content library at the first
 * lookup. A lookup finds the key's row and picks the entry at the locale's number, so entries must
 * follow the order of Locale.
 */
#include "engine/content/StringTable.h"

#include "engine/content/Binder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Strings : Translations {
    static constexpr std::string_view kKind = "strings";

    explicit Strings(Translations texts) : Translations(std::move(texts)) {}

    static Asset<Strings> load(const AssetSource& source) {
        return std::make_shared<Strings>(fromBytes(source.bytes));
    }
};

ASSET(Strings);

Asset<Translations> stringsOf(Library& library) {
    return library.load<Strings>("all");
}

} // namespace

void StringTable::setLocale(Locale locale) {
    if (locale == locale_)
        return;
    // Locale and revision change before the event goes out, so a listener that asks again gets the
    // new texts.
    locale_ = locale;
    ++revision_;
    localeChanged();
}

const std::string* StringTable::find(std::string_view key) {
    if (!texts_)
        texts_ = stringsOf(service<Library>());
    const Translations::Row* row = texts_->find(key);
    // at() throws when the row has too few entries for the locale.
    return row ? &row->at(size_t(locale_)) : nullptr;
}

std::string StringTable::text(std::string_view key) {
    const std::string* found = find(key);
    return found ? *found : fmt::format("Table Entry Not Found: {}", key);
}

std::string StringKey::text() const {
    return key.empty() ? std::string() : service<StringTable>().text(key);
}

void parseField(StringKey& field, std::string_view text, const Binder& binder) {
    field.key = text == "none" ? "" : text;
    // Refuses an unknown key while the field is read, not when its text is first shown.
    if (!field.empty() && !stringsOf(binder.library)->find(text))
        throw Error("there is no string with the key \"{}\"", text);
}

} // namespace engine
