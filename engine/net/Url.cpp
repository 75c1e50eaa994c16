/*
 * Judges addresses and encodes values for them. Both checks rest on hostOf, which has curl's
 * parser find the host, so an address is read here by the same library that later connects to it.
 */
#include "engine/net/Url.h"

#include "engine/core/Strings.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

namespace engine {
namespace {

/// In lower case; empty for an address that is malformed or not for the web.
std::string hostOf(std::string_view url) {
    const std::string text = toLower(url);
    // A zero byte would end the text early at c_str(), and curl would judge only the part before
    // it.
    if ((!text.starts_with("http://") && !text.starts_with("https://")) ||
        text.find('\0') != std::string::npos)
        return {};
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (curl_url_set(parts.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    // The returned string is built before the temporary pointer frees curl's buffer.
    return std::unique_ptr<char, decltype(&curl_free)>(host, curl_free).get();
}

} // namespace

bool isWebUrl(std::string_view url) {
    return !hostOf(url).empty();
}

bool isLoopbackUrl(std::string_view url) {
    const std::string host = hostOf(url);
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    // curl keeps the brackets around an IPv6 host.
    return host == "localhost" || host == "[::1]";
}

std::string urlEncode(std::string_view value) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string text;
    for (const char c : value) {
        // As a signed char, a byte above 127 could be negative, which isalnum does not accept;
        // unsigned, 0xE9 becomes %E9.
        const auto byte = static_cast<unsigned char>(c);
        if ((isascii(byte) && std::isalnum(byte)) ||
            kUnreservedMarks.find(c) != std::string_view::npos)
            text += c;
        else
            text += fmt::format("%{:02X}", byte);
    }
    return text;
}

} // namespace engine
