/*
 * Bakes groups of texts into one translation table, with a row per key and an entry per language
 * in the order of the language list. Each text is read into a row, checked for gaps and uneven
 * placeholders, and then merged into the table. Two bakers share this path and differ in their tag
 * and language list.
 */
#include "engine/content/StringTable.h"
#include "engine/core/Strings.h"
#include "tools/packer/Baker.h"

#include <algorithm>

namespace packer {
namespace {

using engine::Node;
using engine::Translations;

constexpr std::string_view kClassicLanguageCodes = "en ru fr de es pt ar ja ko zh vi";
constexpr int kMostPlaceholders = 4;

// A mark such as {0} has to be in all entries of a row or in none. Marks from {4} on are not
// looked at.
void checkPlaceholders(const Node& text, const Translations::Row& row) {
    for (int i = 0; i < kMostPlaceholders; ++i) {
        // Doubled braces are literal ones in fmt, so for i = 0 this gives "{0}".
        const std::string mark = fmt::format("{{{}}}", i);
        const auto holdsMark = [&](const std::string& entry) {
            return entry.find(mark) != std::string::npos;
        };
        if (std::ranges::any_of(row, holdsMark) && !std::ranges::all_of(row, holdsMark))
            text.fail(fmt::format("not every language has the {}", mark));
    }
}

Translations::Row readRow(const Node& text, std::string_view languages) {
    text.allowOnly(fmt::format("key all {}", languages));
    Translations::Row row;
    for (const std::string_view language : engine::words(languages)) {
        // A language's own attribute wins over `all`, so one text can serve every language but a
        // few.
        const std::string entry = text.get(language, text.get("all", std::string()));
        if (entry.empty())
            text.fail(fmt::format("this text lacks the language {}", language));
        // An attribute holds a line break as a backslash and an n. Here the two characters become
        // a real one.
        row.push_back(engine::replaceAll(engine::replaceAll(entry, "\\n", "\n"), "\\r", "\r"));
    }
    checkPlaceholders(text, row);
    return row;
}

// Without a `key` the English text is the key, and failing that the `all` text. In a group "menu",
// en="Play" gives "menu/Play".
std::string keyOf(const Node& group, const Node& text) {
    const std::string own = text.get("key", text.get("en", text.get("all", std::string())));
    const std::string* prefix = group.find("group");
    return prefix ? *prefix + "/" + own : own;
}

std::string bakeTranslations(const Node& groups, std::string_view languages) {
    Translations table;
    std::map<std::string, std::string> origins;
    for (const Node& group : groups.children) {
        for (const Node& text : group.children) {
            const std::string key = keyOf(group, text);
            const Translations::Row row = readRow(text, languages);
            // Keeps the place of the first definition, since emplace leaves an existing entry
            // alone.
            const std::string& origin = origins.emplace(key, text.origin).first->second;
            // For a key already in the table, emplace hands back the earlier row. Repeating a text
            // with equal entries is therefore fine, and only a differing row fails.
            if (table.rows.emplace(key, row).first->second != row)
                text.fail(fmt::format("\"{}\" is already defined differently at {}", key, origin));
        }
    }
    return table.toBytes();
}

const Baker stringsBaker(
    "strings", [](const Node& all) { return bakeTranslations(all, engine::kLocaleCodes); },
    Baker::Scope::All);

const Baker classicTextsBaker(
    "classicTexts", [](const Node& all) { return bakeTranslations(all, kClassicLanguageCodes); },
    Baker::Scope::All);

} // namespace
} // namespace packer
