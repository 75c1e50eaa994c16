/*
 * Runs the HTTP client against small local peers that give a fixed answer, stay silent or present
 * a certificate that is not trusted. The peers keep the requests they receive, so tests can check
 * the exact bytes sent, or that nothing was sent. Failures are expected as a response with status
 * 0, no body and an error text, not as exceptions. The last tests drive poll() by hand to bound
 * how much one call reads and how much memory a reply takes.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/HttpTransfer.h"
#include "engine/net/Url.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/SocketPeer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UntrustedPeer.h"

#include <gmock/gmock.h>

#include <thread>

using namespace engine;
using namespace testing;
using namespace std::chrono_literals;

namespace {

SocketPeer::Answer always(const std::string& reply) {
    // Captures the reply by value, as the answer outlives this call.
    return [reply](const std::string&) { return reply; };
}

std::string redirectTo(const std::string& url) {
    return SocketPeer::reply(302, "", "Location: " + url + "\r\n");
}

} // namespace

TEST(HttpClient, SendsMethodHeadersAndFormAsWrittenAndPastAnyProxy) {
    // The proxy address is one where no proxy is expected to listen, so using it would make the
    // request fail. no_proxy names another host, so it does not exempt the peer.
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable exceptions("no_proxy", "example.org");
    const SocketPeer peer(always(SocketPeer::reply(200, "fine")));
    HttpRequest request{peer.url("/form"), "Put", {{"zebra", "1"}, {"Apple", "2"}}};
    request.setUrlEncodedForm({{"name", "A&B é"}, {"score", "7"}});

    EXPECT_EQ(HttpClient().fetch(request).body, "fine");
    // The method keeps its unusual case and the headers their order, neither sorted nor respelled.
    // In the form a space becomes %20, not a plus sign, and é becomes its two UTF-8 bytes.
    EXPECT_THAT(peer.requests().at(0),
                AllOf(StartsWith("Put /form HTTP/1.1\r\n"), HasSubstr("zebra: 1\r\nApple: 2\r\n"),
                      EndsWith("\r\n\r\nname=A%26B%20%C3%A9&score=7")));
}

TEST(HttpClient, KeepsTheBodyOfAnErrorStatus) {
    const SocketPeer peer(always(SocketPeer::reply(404, "why")));
    EXPECT_THAT(HttpClient().fetch({peer.url()}), FieldsAre(404, "why", "HTTP 404"));
}

TEST(HttpClient, FailsOnAPeerThatMisbehaves) {
    const std::string cutShort = "HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\nhalf";
    // The cut reply promises 99 bytes and sends 4; even these must not be returned. The redirect
    // to /again meets the same redirect there, so it ends only if the client limits how many it
    // follows.
    for (const std::string& reply : {std::string(), std::string("garbage"), cutShort,
                                     redirectTo("file:///etc/passwd"), redirectTo("/again")}) {
        const SocketPeer peer(always(reply));
        EXPECT_THAT(HttpClient().fetch({peer.url()}), FieldsAre(0, "", Not(IsEmpty()))) << reply;
    }
    const SocketPeer silent(always(SocketPeer::kSilence));
    // The short limit keeps the test quick; the peer never answers.
    EXPECT_THAT(HttpClient({.silence = 50ms}).fetch({silent.url()}).error, HasSubstr("Timeout"));
    const UntrustedPeer untrusted;
    EXPECT_THAT(HttpClient().fetch({untrusted.url()}).error, HasSubstr("certificate"));
}

TEST(HttpClient, RefusesOtherSchemesAndHeadersThatBreakTheirLine) {
    const SocketPeer peer(always(SocketPeer::reply(200, "")));
    for (const char* url : {"", "file:///etc/passwd", "ftp://127.0.0.1/", "127.0.0.1", "http://"})
        EXPECT_FALSE(isWebUrl(url) || HttpClient().fetch({url}).ok()) << url;
    // The line break in the value would turn one header into two. The peer's empty list of
    // requests shows that this is refused before sending.
    EXPECT_FALSE(HttpClient().fetch({peer.url(), "GET", {{"a", "b\r\nc: d"}}}).ok());
    EXPECT_THAT(peer.requests(), IsEmpty());
}

TEST(HttpClient, DownloadsThroughARedirectAndKeepsOnlyWholeFiles) {
    const TempFolder folder;
    const std::string bytes(1'000'000, 'x');
    const SocketPeer store(always(SocketPeer::reply(200, bytes)));
    const SocketPeer front(always(redirectTo(store.url())));
    const SocketPeer broken(always(SocketPeer::reply(200, "cut short").substr(0, 45)));
    const Path file = folder / "bundles/city";
    HttpClient client;

    // The folder "bundles" does not exist yet, so the client has to create it.
    const auto transfer = client.start({.url = front.url(), .downloadTo = file});
    client.finish(*transfer);
    EXPECT_TRUE(transfer->response().ok());
    EXPECT_EQ(transfer->progress(), 1);

    // Neither a reply cut short nor a transfer dropped midway may touch the file already there.
    EXPECT_FALSE(client.fetch({.url = broken.url(), .downloadTo = file}).ok());
    client.start({.url = store.url(), .downloadTo = file}).reset();
    // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of text.
    EXPECT_TRUE(readFile(file) == bytes);
    // A single entry in the folder means that no partial download was left beside the file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
}

TEST(HttpClient, ALongReplyIsTakenInABufferAPollOnceThePollsTimeIsSpent) {
    constexpr size_t kBuffer = 256 << 10;
    const std::string bytes(4 * kBuffer, 'x');
    const SocketPeer peer(always(SocketPeer::reply(200, bytes)));
    HttpClient client;
    const auto transfer = client.start({peer.url()});
    size_t most = 0;
    while (!transfer->isDone()) {
        const size_t before = transfer->response().body.size();
        // Time for more than a buffer to wait in the socket, which a poll without a limit takes.
        std::this_thread::sleep_for(2ms);
        // A budget of 0 is spent at once, yet each poll must still make progress, or this loop
        // would not end.
        client.poll(HttpClient::Budget(0));
        most = std::max(most, transfer->response().body.size() - before);
    }
    EXPECT_TRUE(transfer->response().body == bytes);
    EXPECT_LE(most, kBuffer);
}

TEST(HttpClient, MakesRoomForALongReplyOnlyAsItsBytesArrive) {
    // A peer may promise any length: room is made for what has come, not for what is said.
    const std::string said = "HTTP/1.1 200 OK\r\nContent-Length: 1000000000\r\n\r\n";
    const SocketPeer peer(always(said + std::string(1'000'000, 'x')));
    HttpClient client;
    const auto transfer = client.start({peer.url()});
    size_t most = 0;
    while (!transfer->isDone()) {
        client.poll(HttpClient::Budget(0));
        // Measured on each round, because a failed transfer gives up its body at the end.
        most = std::max(most, transfer->response().body.capacity());
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_LE(most, size_t{4} << 20);
    // The peer sends a million of the promised billion bytes, so the reply counts as cut short.
    EXPECT_FALSE(transfer->response().ok());
}
