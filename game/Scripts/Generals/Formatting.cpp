#include "game/Scripts/Generals/Formatting.h"

#include <fmt/format.h>

#include <cmath>

namespace Modules {
namespace {

constexpr std::string_view kUnitLetters = "KMBTQ";
constexpr double kUnitStep = 1000;

std::string abbreviate(double value, double threshold) {
    if (value < threshold)
        return fmt::format("{:.0f}", value);
    size_t letter = 0;
    double unit = kUnitStep;
    for (; letter + 1 < kUnitLetters.size() && value >= unit * kUnitStep; ++letter)
        unit *= kUnitStep;
    // One division: dividing and then multiplying by 100 would turn 1,150 into 1.14K.
    const double hundredths = std::floor(value / (unit / 100));
    return fmt::format("{}{}", hundredths / 100, kUnitLetters[letter]);
}

} // namespace

std::string FormatString(double coins) {
    return abbreviate(coins, 10'000);
}

std::string FormatString1(double coins) {
    return abbreviate(coins, 1'000);
}

int IntParseFast(std::string_view value) {
    return int(LongParseFast(value));
}

std::int64_t LongParseFast(std::string_view value) {
    std::uint64_t number = 0; // Unsigned, so that an overlong text wraps instead of overflowing.
    for (const char digit : value)
        number = number * 10 + std::uint64_t(digit - '0');
    return std::int64_t(number);
}

} // namespace Modules
