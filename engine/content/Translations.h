#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {

/// Texts by key, each with one entry per language, in an order that the table's owner fixes.
class Translations {
public:
    using Row = std::vector<std::string>;

    /// Null when there is no such key.
    const Row* find(std::string_view key) const;

    std::string toBytes() const;
    static Translations fromBytes(std::string_view bytes);

    std::map<std::string, Row, std::less<>> rows;
};

} // namespace engine
