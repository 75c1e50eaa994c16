#pragma once

#include <string>
#include <string_view>

namespace engine {

/// Whether the address is well formed and begins with "http://" or "https://". Nothing else that
/// comes from outside is ever fetched or opened.
bool isWebUrl(std::string_view url);

/// Whether the address names this machine.
bool isLoopbackUrl(std::string_view url);

/// Percent-encodes one value of a query or a form.
std::string urlEncode(std::string_view value);

} // namespace engine
