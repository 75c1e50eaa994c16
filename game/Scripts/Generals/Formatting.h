#pragma once

#include <cstdint>
#include <string>

namespace Modules {

/// A counter's text: "9999", then "10K", "12.34K", "1.5M"... cut, never rounded up. It is short
/// enough never to allocate.
std::string FormatString(double coins);
/// The same, abbreviated from one thousand on.
std::string FormatString1(double coins);

/// These take every character for a digit: no sign, no checks.
int IntParseFast(std::string_view value);
std::int64_t LongParseFast(std::string_view value);

} // namespace Modules
