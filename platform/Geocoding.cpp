#include "platform/Geocoding.h"

#include <fmt/format.h>
#include <pugixml.hpp>

namespace platform {

std::string geocodingUrl(std::string_view host, Location::Position position) {
    return fmt::format("{}/maps/api/geocode/xml?latlng={},{}&sensor=true", host, position.latitude,
                       position.longitude);
}

std::optional<std::string> countryOfGeocodingReply(std::string_view xml) {
    pugi::xml_document reply;
    if (!reply.load_buffer(xml.data(), xml.size()))
        return std::nullopt;
    if (std::string_view(reply.select_node("//status").node().child_value()) != "OK")
        return std::nullopt;
    const pugi::xml_node name =
        reply.select_node("(//result)[1]/address_component[type='country'][1]/short_name").node();
    return name ? std::optional<std::string>(name.child_value()) : std::nullopt;
}

} // namespace platform
