/*
 * Carries one request through curl, from the first checks to the reply. The constructor checks the
 * request, sets up an easy handle and adds it to the client's multi handle; a request that
 * prepare() refuses is done at once and gets no handle. After that curl calls back while the
 * client polls: data goes to memory or a draft file, progress feeds the watch for silence, and
 * complete() settles the response. Both curl and the shared list of paused transfers hold plain
 * pointers to this object, so the destructor takes it out of both.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/net/Url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 8;
constexpr long kReceiveBufferSize = 256L * 1024;
// A longer body makes receive() fail and so ends the transfer. Downloads to a file are not held to
// it.
constexpr size_t kMaxBodyInMemory = size_t{64} * 1024 * 1024;
/// What a reply's stated length is believed for before its bytes bear it out.
constexpr size_t kFirstRoom = size_t{4} * 1024 * 1024;
constexpr const char* kProtocols = "http,https";
constexpr const char* kLoopbackHosts = "localhost,127.0.0.0/8,::1";

/// A token comes from the server, and must not be able to add headers of its own.
bool breaksLine(const HttpHeader& header) {
    return (header.name + header.value).find_first_of("\r\n") != std::string::npos;
}

/// The user's own exceptions to the proxy, and this machine.
std::string hostsWithoutProxy() {
    // The lower-case variable wins when both are set. CURLOPT_NOPROXY overrides what curl would
    // read from the environment, so the user's list has to be merged in. A "*" stays alone, as
    // curl takes it for a wildcard only when it is the whole value.
    for (const char* variable : {"no_proxy", "NO_PROXY"})
        if (const char* hosts = std::getenv(variable))
            return hosts == std::string_view("*") ? hosts
                                                  : fmt::format("{},{}", kLoopbackHosts, hosts);
    return kLoopbackHosts;
}

const char* describe(CURLcode result) {
    // Only the watch for silence aborts a transfer.
    return curl_easy_strerror(result == CURLE_ABORTED_BY_CALLBACK ? CURLE_OPERATION_TIMEDOUT
                                                                  : result);
}

} // namespace

HttpTransfer::HttpTransfer(void* multi, HttpRequest request, HttpTimeouts timeouts,
                           HttpClient::Pacing& pacing)
    : multi_(multi), request_(std::move(request)), timeouts_(timeouts), pacing_(pacing) {
    response_.error = prepare();
    done_ = !response_.ok();
    if (done_)
        return;
    easy_ = curl_easy_init();
    setRoute();
    setMessage();
    setCallbacks();
    curl_multi_add_handle(multi_, easy_);
}

HttpTransfer::~HttpTransfer() {
    // If it stayed in the list, the next poll would resume a destroyed object.
    std::erase(pacing_.paused, this);
    if (easy_) {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
    }
    // curl uses the header list without copying it, so the list is freed after the handle.
    curl_slist_free_all(headers_);
    closeDownload();
}

/// Returns why the request cannot be sent, if it cannot.
std::string HttpTransfer::prepare() {
    // These checks come before the file is opened, so a request refused by them leaves no folder
    // or draft behind.
    if (!isWebUrl(request_.url))
        return "Not an http or https address";
    if (std::ranges::any_of(request_.headers, breaksLine))
        return "Malformed header";
    if (request_.downloadTo.empty())
        return {};
    std::error_code reportedByOpen;
    std::filesystem::create_directories(request_.downloadTo.parent_path(), reportedByOpen);
    // Mode "w" empties a draft left from before, and "e" keeps the descriptor from programs
    // started by exec.
    download_ = std::fopen(draftFile().c_str(), "wbe");
    return download_ ? "" : describe(CURLE_WRITE_ERROR);
}

void HttpTransfer::setRoute() {
    curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    // Redirects have a protocol list of their own in curl, whose default also admits ftp.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy_, CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT_MS, long(timeouts_.connection.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // When a reused connection dies curl repeats the request, which could claim a reward twice.
    curl_easy_setopt(easy_, CURLOPT_FORBID_REUSE, 1L);
}

void HttpTransfer::setMessage() {
    for (const auto& [name, value] : request_.headers)
        headers_ = curl_slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
    headers_ = curl_slist_append(headers_, "Expect:"); // Send a large body without asking first.
    curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
    // GET is curl's default and needs no more setting; a body given with it is not sent.
    if (request_.method == "GET")
        return;
    // The size is stated because a body may hold zero bytes. curl keeps only a pointer to the
    // data, so request_.body must not change while the transfer runs.
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request_.body.size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
    // CURLOPT_POSTFIELDS has already made this a POST; for PUT, say, only the method's word is
    // replaced.
    if (request_.method != "POST")
        curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
}

void HttpTransfer::setCallbacks() {
    const curl_write_callback onData = [](char* data, size_t, size_t size, void* self) {
        auto& transfer = *static_cast<HttpTransfer*>(self);
        if (transfer.waitsForNextPoll())
            return size_t{CURL_WRITEFUNC_PAUSE}; // curl keeps the bytes, and gives them again.
        // Any count other than `size` makes curl end the transfer with a write error.
        return transfer.receive({data, size}) ? size : 0;
    };
    const curl_xferinfo_callback onProgress = [](void* self, curl_off_t expected,
                                                 curl_off_t received, curl_off_t, curl_off_t sent) {
        // A result other than 0 makes curl abort, which describe() then words as a timeout.
        return int(!static_cast<HttpTransfer*>(self)->noteProgress(expected, received, sent));
    };
    for (const CURLoption option : {CURLOPT_PRIVATE, CURLOPT_WRITEDATA, CURLOPT_XFERINFODATA})
        curl_easy_setopt(easy_, option, this);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy_, CURLOPT_XFERINFOFUNCTION, onProgress);
    // curl calls the progress function only when this is 0.
    curl_easy_setopt(easy_, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, kReceiveBufferSize);
}

bool HttpTransfer::waitsForNextPoll() {
    // The exchange stands first so that it runs on each call. If poll 7 is past its deadline, the
    // first data sets lastPoll_ to 7 and is taken in; the next finds 7 there and pauses. So a tiny
    // budget still lets each transfer advance.
    if (std::exchange(lastPoll_, pacing_.poll) != pacing_.poll || Stopwatch::now() < pacing_.until)
        return false;
    pacing_.paused.push_back(this);
    return true;
}

void HttpTransfer::resume() {
    // curl may hand over the bytes it kept before this call returns, so receive() can run inside
    // it.
    curl_easy_pause(easy_, CURLPAUSE_CONT);
}

bool HttpTransfer::receive(std::string_view bytes) {
    // A short write, as on a full disk, fails the transfer. The body of an error reply lands in
    // the draft too, and is deleted with it.
    if (download_)
        return std::fwrite(bytes.data(), 1, bytes.size(), download_) == bytes.size();
    if (response_.body.size() + bytes.size() > response_.body.capacity())
        makeRoomForBody();
    response_.body += bytes;
    // The check follows the append, so the body may exceed the limit by one chunk before the
    // transfer fails; complete() then discards it.
    return response_.body.size() <= kMaxBodyInMemory;
}

void HttpTransfer::makeRoomForBody() {
    // Stays negative when the length is unknown; nothing is reserved then and the string grows by
    // itself.
    curl_off_t length = -1;
    curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Any length may be stated: the room made grows with the bytes that have come, a step once.
    const size_t room = response_.body.empty() ? kFirstRoom : kMaxBodyInMemory;
    // With 40 MiB stated, the call on an empty body reserves 4 MiB, and the one after those are
    // full reserves all 40. With 1 GiB stated, the second step stops at 64 MiB.
    if (length > curl_off_t(response_.body.capacity()))
        response_.body.reserve(size_t(std::min(length, curl_off_t(room))));
}

/// Returns whether to go on.
bool HttpTransfer::noteProgress(std::int64_t expected, std::int64_t received, std::int64_t sent) {
    progress_ = expected > 0 ? float(double(received) / double(expected)) : 0;
    // Bytes sent count as well as bytes received, so a long upload is not taken for silence. curl
    // also calls this while nothing moves, which is when the silence can reach its limit.
    if (std::exchange(bytesMoved_, received + sent) != received + sent)
        lastActivity_ = Stopwatch::now();
    return Stopwatch::now() - lastActivity_ < timeouts_.silence;
}

void HttpTransfer::complete(int result) {
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.status = int(status);
    // The fresh response drops the status and any partial body, so a broken transfer shows status
    // 0.
    if (result != CURLE_OK)
        response_ = {.error = describe(CURLcode(result))};
    else if (status >= kFirstErrorStatus)
        response_.error = fmt::format("HTTP {}", status);
    else if (download_ && !keepDownload())
        response_.error = describe(CURLE_WRITE_ERROR);
    // Must follow keepDownload(), because it deletes whatever still has the draft's name.
    closeDownload();
    done_ = true;
}

Path HttpTransfer::draftFile() const {
    // The draft lies beside its target, so the rename stays within one folder and replaces an
    // older file in a single step.
    return request_.downloadTo.string() + ".part";
}

bool HttpTransfer::keepDownload() {
    // Flushing first brings out write errors still hidden in the buffer, before the file gets its
    // final name.
    return std::fflush(download_) == 0 &&
           std::rename(draftFile().c_str(), request_.downloadTo.c_str()) == 0;
}

void HttpTransfer::closeDownload() {
    if (!download_)
        return;
    // Clearing the pointer makes the destructor's call after complete() do nothing.
    std::fclose(std::exchange(download_, nullptr));
    std::remove(draftFile().c_str());
}

} // namespace engine
