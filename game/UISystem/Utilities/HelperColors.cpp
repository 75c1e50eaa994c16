/*
 * Converts colours between hex text, whole components and the engine's floats. Text is read digit
 * by digit through `HexToInt` and written through `toWhole`. `ChangeColorBrightness` works on
 * floats and returns by way of `FromArgb`, which ignores the alpha it is given.
 */
#include "game/UISystem/Utilities/HelperColors.h"

namespace Helper {
namespace {

constexpr int kFull = 255;

int toWhole(float component) {
    return int(component * kFull);
}

} // namespace

std::string HexFromColor(Color color, bool includeHash) {
    return fmt::format("{}{:02X}{:02X}{:02X}", includeHash ? "#" : "", toWhole(color.r),
                       toWhole(color.g), toWhole(color.b));
}

Color ColorFromHex(std::string_view text) {
    constexpr size_t kDigits = 6;
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != kDigits)
        throw engine::Error("\"{}\" is not a colour", text);
    std::uint32_t value = 0;
    // Each digit moves the earlier ones up four bits: "1A" gives 1, then 1 * 16 + 10 = 26.
    for (const char digit : text)
        value = value << 4 | std::uint32_t(HexToInt(digit));
    return Color::rgb(value);
}

int HexToInt(char digit) {
    // The position in the string is the digit's value; with the lower-casing, 'A' and 'a' both
    // give 10.
    const size_t value =
        std::string_view("0123456789abcdef").find(char(std::tolower(std::uint8_t(digit))));
    if (value == std::string_view::npos)
        throw engine::Error("'{}' is not a hexadecimal digit", digit);
    return int(value);
}

Color ColorFromInt(int red, int green, int blue, int alpha) {
    return {float(red) / kFull, float(green) / kFull, float(blue) / kFull, float(alpha) / kFull};
}

Color FromArgb(int /*alpha*/, int red, int green, int blue) {
    return ColorFromInt(red, green, blue, kFull);
}

Color ChangeColorBrightness(Color color, float factor) {
    // A negative factor scales towards black, a positive one mixes in white: 0.5 becomes 0.25 (63)
    // at -0.5, and 0.75 (191) at 0.5.
    const auto change = [factor](float component) {
        return toWhole(factor < 0 ? component * (1 + factor) : engine::mix(component, 1.f, factor));
    };
    return FromArgb(kFull, change(color.r), change(color.g), change(color.b));
}

} // namespace Helper
