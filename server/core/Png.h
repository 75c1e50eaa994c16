#pragma once

#include <optional>
#include <string>

namespace server {

/// Draws an SVG picture at its own size. Throws Error when it cannot.
std::string pngFromSvg(std::string_view svg);

/// The same pixels in a file of our own making. Empty when the bytes are no PNG that decodes, or
/// when it is wider or taller than `largestSide`.
std::optional<std::string> rewrittenPng(std::string_view png, unsigned largestSide);

} // namespace server
