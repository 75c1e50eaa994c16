/*
 * Turns the text of an enumerator list into pairs of name and value, counting on from the last
 * number given, as the language does.
 */
#include "engine/core/Reflect.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

int numberOf(std::string_view name, std::string_view value) {
    const auto number = parseNumber<int>(trim(value));
    if (!number)
        throw Error("the enumerator {} is not given a plain number", trim(name));
    return *number;
}

} // namespace

std::vector<Enumerator> parseEnumerators(std::string_view declaration) {
    std::vector<Enumerator> list;
    int next = 0;
    for (const std::string_view entry : split(declaration, ',')) {
        const auto sides = split(entry, '=');
        // "A, B = 4, C" gives A 0, B 4 and C 5.
        if (sides.size() == 2)
            next = numberOf(sides[0], sides[1]);
        // A trailing comma leaves a blank last piece, which is skipped.
        if (!trim(sides[0]).empty())
            list.push_back({trim(sides[0]), next++});
    }
    return list;
}

} // namespace engine
