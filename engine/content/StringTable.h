#pragma once

#include "engine/content/Asset.h"
#include "engine/content/Translations.h"
#include "engine/core/Reflect.h"
#include "engine/scene/Event.h"

namespace engine {

struct Binder;

ENUM(Locale, English, Spanish, French, German, Japanese, Chinese, Portuguese, Italian, Indonesian,
     Russian)

/// How content files name the locales, in the same order.
inline constexpr std::string_view kLocaleCodes = "en es fr de ja zh pt it id ru";

/// The interface's texts in the selected locale, from every <strings> of the game's content.
/// Reach it as service<StringTable>().
class StringTable {
public:
    Locale locale() const { return locale_; }
    void setLocale(Locale locale);

    /// Null when the table has no such key.
    const std::string* find(std::string_view key);
    /// For a key that the table lacks, a text that says so.
    std::string text(std::string_view key);

    /// Grows with every change of locale, for those who would rather compare than listen.
    int revision() const { return revision_; }
    Event<> localeChanged;

private:
    Asset<Translations> texts_;
    Locale locale_ = Locale::English;
    int revision_ = 0;
};

/// A field that names a text of the string table. Content with an unknown key is refused.
struct StringKey {
    std::string key;

    bool empty() const { return key.empty(); }
    /// In the selected locale; empty without a key.
    std::string text() const;
    bool operator==(const StringKey&) const = default;
};

void parseField(StringKey& field, std::string_view text, const Binder& binder);

} // namespace engine
