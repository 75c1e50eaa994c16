/*
 * Drives any number of transfers through one curl multi handle. start() gives each transfer that
 * handle and the shared pacing; poll() sets the deadline, wakes the paused transfers, lets curl
 * run their callbacks and completes those that ended. finish() and fetch() repeat poll(), so the
 * other transfers move on meanwhile.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"

#include <curl/curl.h>

namespace engine {
namespace {
constexpr int kLongestSleepMs = 50;
}

HttpClient::HttpClient(HttpTimeouts timeouts) : multi_(curl_multi_init()), timeouts_(timeouts) {}

HttpClient::~HttpClient() {
    curl_multi_cleanup(multi_);
}

std::unique_ptr<HttpTransfer> HttpClient::start(HttpRequest request) {
    return std::make_unique<HttpTransfer>(multi_, std::move(request), timeouts_, pacing_);
}

void HttpClient::poll(Budget budget) {
    const auto now = std::chrono::steady_clock::now();
    // Adding the largest budget to the clock's time would overflow, so it has a case of its own.
    pacing_.until = budget == kNoLimit ? decltype(now)::max() : now + budget;
    ++pacing_.poll;
    // The list is emptied first, because a transfer may pause again while it is being resumed and
    // then add itself for the next poll.
    for (HttpTransfer* transfer : std::exchange(pacing_.paused, {}))
        transfer->resume();
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
        HttpTransfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        transfer->complete(message->data.result);
    }
}

void HttpClient::finish(const HttpTransfer& transfer) {
    // The wait ends early when a socket has something to do.
    for (poll(); !transfer.isDone(); poll())
        curl_multi_poll(multi_, nullptr, 0, kLongestSleepMs, nullptr);
}

HttpResponse HttpClient::fetch(HttpRequest request) {
    const auto transfer = start(std::move(request));
    finish(*transfer);
    return transfer->takeResponse();
}

} // namespace engine
