/*
 * Tests the layer between the game and the server's areas: sockets, faults set on purpose,
 * malformed requests, large bodies, pushes and query strings. Some tests use the fixture's
 * helpers, which encrypt and send a record, and others speak through Poco directly where they need
 * to hold a connection open or send a request in pieces. Where a request is turned down, the
 * wallet or a second request shows that nothing else was touched.
 */
#include "server/http/Router.h"
#include "tests/server/ServerTest.h"
#include "tests/support/AllocationGate.h"

#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/WebSocket.h>

namespace server::test {
namespace {

namespace Net = Poco::Net;
using Transport = ServerTest;

// Holds its thread for as long as the socket is open. A receive of 0 bytes, which a closed
// connection gives, ends the loop, and a frame has to fit into the 16 bytes.
void echo(RawRequest& request, RawResponse& response) {
    Net::WebSocket socket(request, response);
    char frame[16];
    int flags = 0;
    while (const int size = socket.receiveFrame(frame, sizeof frame, flags))
        socket.sendFrame(frame, size);
}

// A constant at namespace scope is made before main runs, so the route is there before a test
// starts its server.
const Area echoArea([](Router& router) { router.raw("/echo/", echo); });

TEST_F(Transport, ARawRouteKeepsItsSocketUntilTheServerStops) {
    Net::HTTPClientSession session("127.0.0.1", Poco::UInt16(server->port()));
    Net::HTTPRequest request("GET", "/echo/?v=4", Net::HTTPMessage::HTTP_1_1);
    Net::HTTPResponse response;
    Net::WebSocket socket(session, request, response);
    char frame[16];
    int flags = 0;
    socket.sendFrame("hi", 2);
    EXPECT_EQ(socket.receiveFrame(frame, sizeof frame, flags), 2);
    // An ordinary request is still answered while the raw route waits on its open socket.
    EXPECT_EQ(get("/game/get-tableList").code, 200);
    // Stopping must end the handler that waits in receiveFrame, or this call would hang. The
    // client then reads 0, the end of the connection.
    server.reset();
    EXPECT_EQ(socket.receiveFrame(frame, sizeof frame, flags), 0);
}

TEST_F(Transport, ATakenPortIsAnError) {
    // The other folder leaves the port as the only thing that the two servers would share.
    EXPECT_THROW(Server(folder / "other", server->port(), clock), std::runtime_error);
}

TEST_F(Transport, AFaultSpoilsOnePathAndChangesNothing) {
    const Goods before = wallet();
    // Each fault comes with the HTTP status and the code inside the answer. A refusal travels as
    // status 200 with code 400; 0 stands where no status or no code could be read.
    const std::tuple<Fault, int, int> faults[] = {
        {Fault::Refuse, 200, 400}, {Fault::ServerError, 500, 500}, {Fault::NotFound, 404, 404},
        {Fault::HangUp, 0, 0},     {Fault::Empty, 200, 0},         {Fault::Garbage, 200, 0}};
    for (const auto& [fault, status, code] : faults) {
        server->setFault("/game/submitScore", fault);
        const Answer answer = submitRun({{"collectedCoins", "5"}});
        EXPECT_EQ(std::pair(answer.status, answer.code), std::pair(status, code))
            << engine::nameOf(fault);
        // Another path works while the fault is set.
        EXPECT_EQ(get("/game/getGameHistory").code, 200);
    }
    // Had the six faulty submissions been paid, the wallet would hold 30 coins more.
    EXPECT_EQ(wallet(), before);
    server->setFault("/game/submitScore", Fault::None);
    EXPECT_EQ(submitRun({}).code, 200);
    server->setFault(Server::kEveryPath, Fault::CutShort);
    EXPECT_EQ(submitRun({}).status, 0);
}

TEST_F(Transport, BadInputIsTurnedDown) {
    // Encrypts the text as the game does, so that it gets past the decryption and is turned down
    // for its content.
    const auto sealed = [&](const std::string& text) {
        return R"({"encryptedData":")" + engine::toBase64(cipher.encrypt(text)) + "\"}";
    };
    // A reader that called itself for each bracket would run out of stack here.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The first three bodies fail before there is a record: broken JSON, a number for a text, and
    // three bytes that are no encrypted text. The sealed ones hold a list for a record, too much
    // depth, and pages or limits of a wrong type or range.
    for (const std::string& body :
         {std::string("{"), std::string(R"({"encryptedData":7})"),
          std::string(R"({"encryptedData":"AAAA"})"), sealed("[]"),
          sealed(R"({"a":)" + deep + R"(,"b":1})"), sealed(R"({"page":{},"limit":10})"),
          sealed(R"({"page":-1,"limit":10})"), sealed(R"({"page":1,"limit":0})")})
        EXPECT_TRUE(send({"/winnerWall/winner-list", "POST", {}, body}).isRefusal())
            << body.substr(0, 60);
    // Brackets in a text, or many side by side, are no depth.
    for (const Json& extra :
         {Json(std::string(300, '[')), Json::array(std::vector<Json>(300, Json::array()))})
        EXPECT_EQ(submitRun({{"extra", extra}}).code, 200) << extra.dump().substr(0, 20);

    const std::string outside = (folder / "outside").string();
    // The file really exists, so a 404 for it cannot come from its absence. In the paths below,
    // %2f is an encoded slash, which must not lead out of the folder either.
    engine::writeFile(outside + ".svg", R"(<svg width="1" height="1"/>)");
    for (const std::string& path : {"/pictures/" + outside + ".png",
                                    "/pictures/..%2f..%2f..%2f..%2f..%2f.." + outside + ".png",
                                    std::string("/bundles/..%2fdata%2fserver.sqlite")})
        EXPECT_EQ(get(path).status, 404) << path;
}

TEST_F(Transport, ARecordOfTooManyEntriesIsTurnedDownAndChangesNothing) {
    const Goods before = wallet();
    const auto runWith = [&](size_t entries) {
        return submitRun(
            {{"collectedCoins", "5"}, {"extra", Json::array(std::vector<Json>(entries, Json(0)))}});
    };
    const Answer tooLarge = runWith(Json::kMostEntries + 1);
    EXPECT_TRUE(tooLarge.isRefusal());
    EXPECT_EQ(tooLarge.message, "The request holds too many entries.");
    EXPECT_EQ(wallet(), before);
    // Exactly the limit is accepted and one more is not, which pins the boundary from both sides.
    EXPECT_EQ(runWith(Json::kMostEntries).code, 200);
    EXPECT_NE(wallet(), before);
}

TEST_F(Transport, ALargeRequestHoldsUpNoOtherWhileSentOrRead) {
    // An unusual size, by which the gate can tell this text's memory from other allocations; it
    // waits for 777,778 bytes, the text and its closing zero.
    constexpr size_t kTextSize = 777'777;
    const std::string record = R"({"text":")" + std::string(kTextSize, 'x') + R"("})";
    const std::string body =
        R"({"encryptedData":")" + engine::toBase64(cipher.encrypt(record)) + "\"}";
    // The server is stopped where it reads the record's text, and then where it frees it.
    for (const auto moment :
         {AllocationGate::Moment::Allocation, AllocationGate::Moment::Release}) {
        Net::HTTPClientSession session("127.0.0.1", Poco::UInt16(server->port()));
        Net::HTTPRequest request("POST", "/user/login", Net::HTTPMessage::HTTP_1_1);
        request.setContentLength64(std::ssize(body));
        std::ostream& slow = session.sendRequest(request);
        // One byte is held back, so the server has a request that it cannot finish, and must
        // answer others meanwhile.
        slow.write(body.data(), std::ssize(body) - 1).flush();
        EXPECT_EQ(get("/game/get-tableList").code, 200);
        {
            // The last byte lets the server read the record.
            AllocationGate gate({kTextSize + 1}, moment);
            slow.write(&body.back(), 1).flush();
            // Waits until the server is really stopped at that moment; without this, the next
            // request might be answered before the record is read.
            gate.awaitHeld();
            EXPECT_EQ(get("/game/get-tableList").code, 200);
            gate.pass();
        }
        Net::HTTPResponse response;
        session.receiveResponse(response);
        EXPECT_EQ(response.getStatus(), Net::HTTPResponse::HTTP_OK);
    }
}

TEST_F(Transport, APushReachesItsPlayersDeviceOnce) {
    Services& services = server->services();
    const auto push = [&] {
        services.transact([&] { services.messages.push(userId, "Race?", "", {{"invite", "x"}}); });
    };
    const auto poll = [&](const std::string& device) {
        return Json::parse(postForm("/push/poll", {{"token", device}}).body);
    };
    push();
    // A poll without a device gets nothing and leaves the push for the right one.
    EXPECT_EQ(poll("").size(), 0);
    EXPECT_EQ(poll("push-" + email)[0]["data"]["invite"].asText(), "x");
    // The poll before took the push away, so it is delivered once.
    EXPECT_EQ(poll("push-" + email).size(), 0);
    push();
    skipHours(1);
    EXPECT_EQ(poll("push-" + email).size(), 0) << "too old";
    push();
    post("/user/user-logout");
    EXPECT_EQ(poll("push-" + email).size(), 0) << "signed out";
}

TEST_F(Transport, OpponentsAreFoundByNameAndByTheLastMatch) {
    // Kept before Bob signs in, as userId then becomes his.
    const std::string ada = userId;
    signIn("bob@example.org");
    // The search is " aD" once decoded: the space at its start and the case of letters do not
    // matter.
    EXPECT_EQ(get("/game/get-userList?search=%20aD").data[0]["_id"].asText(), ada);
    // The search is a percent sign, which SQL's LIKE would take as a match for everyone; it must
    // count as a plain character.
    EXPECT_EQ(get("/game/get-userList?search=%25").data.size(), 0);
    Services& services = server->services();
    services.transact([&] {
        // Two matches against the same opponent, with equal last values, so the later row has to
        // win and Ada is listed once.
        for (const char* result : {"LOST", "WIN"})
            services.db.run("INSERT INTO match_results VALUES (NULL, ?, ?, ?, 0)", userId, ada,
                            result);
    });
    const Json recent = get("/game/get-opponentList").data;
    ASSERT_EQ(recent.size(), 1);
    EXPECT_EQ(recent[0]["gameStatus"].asText(), "WIN");
}

} // namespace
} // namespace server::test
