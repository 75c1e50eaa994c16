#pragma once

#include "engine/net/HttpClient.h"

#include <cstdio>

struct curl_slist;

namespace engine {

/// One request under way, made by HttpClient::start. Destroying it cancels the request.
class HttpTransfer {
public:
    HttpTransfer(void* multi, HttpRequest request, HttpTimeouts timeouts,
                 HttpClient::Pacing& pacing);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    bool isDone() const { return done_; }
    /// How much of the reply has come, from 0 to 1; 0 while its size is unknown.
    float progress() const { return progress_; }
    /// Whole once the transfer is done.
    const HttpResponse& response() const { return response_; }
    /// For the response's last reader: a long one is not copied.
    HttpResponse takeResponse() { return std::move(response_); }

private:
    friend class HttpClient;
    using Stopwatch = std::chrono::steady_clock;

    std::string prepare();
    void setRoute();
    void setMessage();
    void setCallbacks();
    /// Whether the poll's time is up, and this transfer has had its turn in it.
    bool waitsForNextPoll();
    void resume();
    bool receive(std::string_view bytes);
    /// A long body that grew by doubling would be copied again and again, a poll each time. The
    /// length that a peer states is believed only as far as the bytes that came bear it out.
    void makeRoomForBody();
    bool noteProgress(std::int64_t expected, std::int64_t received, std::int64_t sent);
    void complete(int result);
    Path draftFile() const;
    bool keepDownload();
    void closeDownload();

    void* multi_;
    void* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    std::FILE* download_ = nullptr;
    HttpRequest request_;
    HttpResponse response_;
    HttpTimeouts timeouts_;
    HttpClient::Pacing& pacing_;
    int lastPoll_ = 0; ///< The last in which it took something in.
    Stopwatch::time_point lastActivity_ = Stopwatch::now();
    std::int64_t bytesMoved_ = 0;
    float progress_ = 0;
    bool done_ = false;
};

} // namespace engine
