#pragma once

#include "game/Prelude.h"

/// The toolbox: texts and their validation.
namespace Helper {

inline constexpr const char* MatchEmailPattern =
    R"(^[\w+-]+(\.[\w+-]+)*@([A-Za-z0-9-]+\.)+[A-Za-z]{2,}$)";

int LetterToASCII(std::string_view text, int index);
std::string RemoveWhitespace(std::string_view text);

bool IsEmail(const std::string& text);
inline bool ValidateEmail(const std::string& text) {
    return IsEmail(text);
}
bool ValidateUsername(std::string_view text);
bool ValidatePassword(std::string_view text);
/// Only asks for a digit somewhere.
bool ValidateAge(std::string_view text);

/// Throws for a name that the enumeration lacks.
template <engine::NamedEnum E>
E ToEnum(std::string_view name) {
    return engine::enumNamed<E>(name).value();
}
template <class E>
E ToEnum(int number) {
    return E(number);
}

} // namespace Helper
