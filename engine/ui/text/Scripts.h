#pragma once

#include <string_view>

/// The little that typesetting must know about characters before the shaper sees them.
namespace engine {

/// Asks for the coloured form of the character before it.
inline constexpr char32_t kEmojiSelector = 0xfe0f;

bool isIdeograph(char32_t letter);
/// Korean letters, between which a line breaks only where there is a space.
bool isHangul(char32_t letter);
bool isHalfOfFlag(char32_t letter);
/// Line breaks, joiners, selectors and marks of direction.
bool isInvisible(char32_t letter);
/// Accents, joiners and modifiers, which must be shaped in the face of the letter before them.
bool clingsToPrevious(char32_t letter);
/// Whether its glyph is the same whatever stands around it.
bool standsAlone(char32_t letter);
/// By its first letter.
bool readsRightToLeft(std::u32string_view text);

} // namespace engine
