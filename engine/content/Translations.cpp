/*
 * Looks up rows of texts by key, and turns the table into one flat string and back. Control
 * characters separate the parts, so the texts need no escaping.
 */
#include "engine/content/Translations.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

// Control characters, which no content file can hold.
constexpr char kRowEnd = '\x1e';
constexpr char kEntryStart = '\x1f';

} // namespace

const Translations::Row* Translations::find(std::string_view key) const {
    const auto found = rows.find(key);
    return found == rows.end() ? nullptr : &found->second;
}

std::string Translations::toBytes() const {
    std::string bytes;
    for (const auto& [key, row] : rows) {
        // The key "ok" with "Yes" and "Oui" becomes ok 1F Yes 1F Oui 1E.
        bytes += key;
        for (const std::string& entry : row)
            (bytes += kEntryStart) += entry;
        bytes += kRowEnd;
    }
    return bytes;
}

Translations Translations::fromBytes(std::string_view bytes) {
    Translations table;
    for (const std::string_view line : split(bytes, kRowEnd)) {
        const std::vector<std::string_view> fields = split(line, kEntryStart);
        // A piece without entries is dropped, and of two equal keys the first stays.
        if (fields.size() > 1)
            table.rows.emplace(fields.front(), Row(fields.begin() + 1, fields.end()));
    }
    return table;
}

} // namespace engine
