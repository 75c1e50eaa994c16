#include "engine/core/Reflect.h"

#include "engine/core/Strings.h"

namespace engine {

std::vector<Enumerator> parseEnumerators(std::string_view declaration) {
    std::vector<Enumerator> list;
    int next = 0;
    for (const std::string_view entry : split(declaration, ',')) {
        const auto sides = split(entry, '=');
        if (sides.size() == 2)
            next = parseNumber<int>(trim(sides[1])).value();
        if (!trim(sides[0]).empty())
            list.push_back({trim(sides[0]), next++});
    }
    return list;
}

} // namespace engine
