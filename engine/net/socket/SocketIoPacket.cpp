/*
 * Turns packets into text and back: a prefix for the kind, then an optional decimal id, then
 * optional JSON. parse() finds the kind, splits the rest where the digits stop, and lets through
 * what fits the rules of that kind, so later code can rely on an Event's name being text.
 */
#include "engine/net/socket/SocketIoPacket.h"

#include "engine/core/Strings.h"

#include <array>

namespace engine {
namespace {

using Type = SocketIoPacket::Type;

/// In the order of Type. Socket.IO's packets travel inside Engine.IO's kind 4.
constexpr std::array<std::string_view, 9> kPrefixes = {"0",  "1",  "2",  "3", "40",
                                                       "41", "42", "43", "44"};

bool isWellFormed(const SocketIoPacket& packet) {
    if (packet.type == Type::Event)
        return packet.data[0].isText();
    if (packet.type == Type::Ack)
        return packet.id && packet.data.isArray();
    return !packet.id && (packet.type != Type::Open || packet.data.isObject());
}

std::optional<SocketIoPacket> parseBody(Type type, std::string_view body) {
    // In 4312[5] the body is 12[5]: two digits give id 12, and [5] is the data. A body of digits
    // alone finds no end, hence the min.
    const size_t digits = std::min(body.find_first_not_of("0123456789"), body.size());
    SocketIoPacket packet{type, Json::parseOrNull(body.substr(digits)),
                          parseNumber<std::uint64_t>(body.substr(0, digits))};
    // Null data is accepted if nothing followed the digits; otherwise it marks JSON that could not
    // be read.
    const bool isReadable =
        (digits == body.size() || !packet.data.isNull()) && (digits == 0 || packet.id.has_value());
    return isReadable && isWellFormed(packet) ? std::optional(std::move(packet)) : std::nullopt;
}

} // namespace

std::optional<SocketIoPacket> SocketIoPacket::parse(std::string_view text) {
    const auto type = typeOf(text);
    return type ? parseBody(*type, text.substr(kPrefixes[size_t(*type)].size())) : std::nullopt;
}

std::optional<SocketIoPacket::Type> SocketIoPacket::typeOf(std::string_view text) {
    // No prefix begins another, so the order of the search cannot change the result.
    for (size_t index = 0; index < kPrefixes.size(); ++index)
        if (text.starts_with(kPrefixes[index]))
            return Type(index);
    return std::nullopt;
}

std::string SocketIoPacket::text() const {
    return std::string(kPrefixes[size_t(type)]) + (id ? std::to_string(*id) : "") +
           (data.isNull() ? "" : data.dump());
}

} // namespace engine
