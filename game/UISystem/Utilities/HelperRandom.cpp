#include "game/UISystem/Utilities/HelperRandom.h"

#include <set>

namespace Helper {

std::vector<int> GenerateRandom(int count, int min, int max) {
    const std::int64_t width = std::int64_t(max) - min;
    if (width <= 0 || count < 0 || count > width)
        throw engine::Error("Range {} to {} ({} values), or count {} is illegal", min, max, width,
                            count);
    // One draw for each number, however tight the range: a repeat takes the newest candidate.
    std::set<int> chosen;
    for (int newest = max - count; newest < max; ++newest)
        if (!chosen.insert(Random::range(min, newest + 1)).second)
            chosen.insert(newest);
    std::vector<int> numbers(chosen.begin(), chosen.end());
    Shuffle(numbers);
    return numbers;
}

} // namespace Helper
