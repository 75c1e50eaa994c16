#pragma once

#include "game/Prelude.h"

/// The toolbox: colours. Whole-number components run from 0 to 255.
namespace Helper {

inline Color WithAlpha(Color color, float alpha) {
    return color.withAlpha(alpha);
}

std::string HexFromColor(Color color, bool includeHash = false);
/// Six digits, with or without "#". Throws on anything else.
Color ColorFromHex(std::string_view text);
int HexToInt(char digit);
Color ColorFromInt(int red, int green, int blue, int alpha);
/// Always opaque.
Color FromArgb(int alpha, int red, int green, int blue);
/// From -1, black, to 1, white. Always opaque.
Color ChangeColorBrightness(Color color, float factor);

} // namespace Helper
