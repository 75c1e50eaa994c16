#pragma once

#include "platform/Location.h"

#include <optional>
#include <string>

/// What a reverse-geocoding web service is asked, and how its answer is read.
namespace platform {

std::string geocodingUrl(std::string_view host, Location::Position position);

/// The short name of the country in the reply's first result; empty for any other reply.
std::optional<std::string> countryOfGeocodingReply(std::string_view xml);

} // namespace platform
