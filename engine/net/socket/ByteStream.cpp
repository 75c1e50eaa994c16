/*
 * Opens a two-way stream of raw bytes to a web address, leaving the proxy, the connection and TLS
 * to curl. The owner calls exchange() repeatedly: it advances the connection until curl reports
 * the outcome, then sends and receives what it can without waiting. The state goes from Connecting
 * to Open or Over, and nothing leaves Over.
 */
#include "engine/net/socket/ByteStream.h"

#include "engine/core/Error.h"
#include "engine/net/Url.h"

#include <curl/curl.h>

namespace engine {
namespace {

constexpr size_t kChunkSize = size_t{16} * 1024;
/// A peer that never stops sending must not hold up the frame.
constexpr int kMostChunksAtOnce = 16;

} // namespace

ByteStream::ByteStream(const std::string& url, const std::string& authorities) {
    // Checked before any handle exists, because the destructor does not run when the constructor
    // throws.
    if (!isWebUrl(url))
        throw Error("not an http or https address");
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    // curl stops once connected and sends no request, which leaves the connection to
    // curl_easy_send and curl_easy_recv.
    curl_easy_setopt(easy_, CURLOPT_CONNECT_ONLY, 1L);
    curl_easy_setopt(easy_, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    // Has an HTTP proxy open a tunnel even for plain http, so that it passes the bytes on
    // untouched.
    curl_easy_setopt(easy_, CURLOPT_HTTPPROXYTUNNEL, 1L);
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    if (!authorities.empty())
        curl_easy_setopt(easy_, CURLOPT_CAINFO, authorities.c_str());
    if (isLoopbackUrl(url))
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "*");
    curl_multi_add_handle(multi_, easy_);
}

ByteStream::~ByteStream() {
    curl_multi_remove_handle(multi_, easy_);
    curl_easy_cleanup(easy_);
    curl_multi_cleanup(multi_);
}

bool ByteStream::exchange(std::string& outgoing, std::string& incoming) {
    if (state_ == State::Connecting)
        connect();
    if (state_ == State::Open) {
        send(outgoing);
        // Runs even if send() has just failed, so bytes that the peer sent before are still read.
        receive(incoming);
    }
    // `incoming` may have gained bytes even when this returns false.
    return state_ != State::Over;
}

void ByteStream::connect() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    if (const CURLMsg* message = curl_multi_info_read(multi_, &count))
        state_ = message->data.result == CURLE_OK ? State::Open : State::Over;
}

void ByteStream::send(std::string& outgoing) {
    if (outgoing.empty())
        return;
    size_t sent = 0;
    const CURLcode result = curl_easy_send(easy_, outgoing.data(), outgoing.size(), &sent);
    // curl may take only a part, and the rest stays in `outgoing` for the next call. CURLE_AGAIN
    // means that nothing could be sent yet, and is no failure.
    if (result == CURLE_OK)
        outgoing.erase(0, sent);
    else if (result != CURLE_AGAIN)
        state_ = State::Over;
}

void ByteStream::receive(std::string& incoming) {
    char chunk[kChunkSize];
    // At most 16 chunks of 16 KiB, or 256 KiB, are read in a call; the rest waits for the next.
    for (int count = 0; count < kMostChunksAtOnce; ++count) {
        size_t size = 0;
        const CURLcode result = curl_easy_recv(easy_, chunk, sizeof chunk, &size);
        // Success with no bytes means that the peer has closed the connection. CURLE_AGAIN means
        // only that nothing is waiting now, so the state stays as it is.
        if (result != CURLE_OK || size == 0) {
            state_ = result == CURLE_AGAIN ? state_ : State::Over;
            return;
        }
        incoming.append(chunk, size);
    }
}

} // namespace engine
