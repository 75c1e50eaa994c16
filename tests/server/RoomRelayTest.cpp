/*
 * Checks how the relay seats two players in a room, passes their calls and streams on, hands over
 * the master's role and turns requests down. Most tests connect peers to the fixture's running
 * server, send a request and then read the messages that each side receives. The last one calls a
 * relay directly, without sockets, to count its large allocations. What a peer may do depends on
 * its room, so creating and joining come before calls.
 */
#include "server/rooms/RoomRelay.h"

#include "engine/core/Cipher.h"
#include "engine/core/Files.h"
#include "tests/server/ServerTest.h"
#include "tests/support/RoomPeer.h"

namespace server::test {
namespace {

struct RoomRelayTest : ServerTest {
    // The base class has started the server by the time these connect.
    RoomPeer ada{server->address()}, bob{server->address()};
};

TEST_F(RoomRelayTest, ANamedRoomTakesTwoAndPassesCallsAndStreamsInOrder) {
    ASSERT_TRUE(ada.create("Den"));
    EXPECT_TRUE(ada.take("joined")["master"].asBool());
    EXPECT_EQ(bob.take("rooms")[0]["name"].asText(), "Den");
    EXPECT_FALSE(bob.create("Den"));
    ASSERT_TRUE(bob.join("Den"));
    const Json joined = bob.take("joined");
    EXPECT_FALSE(joined["master"].asBool());
    EXPECT_EQ(joined["room"]["players"].asInt(), 2);
    EXPECT_EQ(ada.take("room")["room"]["players"].asInt(), 2);

    // The name doubles as the payload, so a mix-up of calls or bytes would show. Both go to the
    // master and must arrive in the order sent.
    for (const char* name : {"SendSyncServer", "SendStartGame"})
        EXPECT_TRUE(bob.call(name, "master", name));
    const auto [method, bytes] = ada.heardCall();
    EXPECT_EQ(method + " " + bytes, "SendSyncServer SendSyncServer");
    EXPECT_EQ(ada.heardCall().first, "SendStartGame");
    EXPECT_TRUE(ada.call("SendStartGame", "all"));
    EXPECT_EQ(ada.heardCall().first, "SendStartGame");
    EXPECT_EQ(bob.heardCall().first, "SendStartGame");
    // A call to "all" comes back to its sender as well, but the two that bob sent to "master" did
    // not reach him.
    EXPECT_FALSE(bob.hasHeard("call"));

    EXPECT_TRUE(RoomPeer::isGranted(ada.ask("spawn", Json::object({{"name", "PreSyncServer"}}))));
    EXPECT_EQ(bob.take("spawned")["name"].asText(), "PreSyncServer");
    // These two bytes are not valid UTF-8, so they cross the JSON message as base64.
    const Json frame =
        Json::object({{"name", "PreSyncServer"}, {"data", engine::toBase64("\xff\xd8")}});
    EXPECT_TRUE(RoomPeer::isGranted(ada.ask("stream", frame)));
    EXPECT_EQ(bob.take("stream")["data"], frame["data"]);
    // Unlike a call to "all", a stream is not echoed to its sender.
    EXPECT_FALSE(ada.hasHeard("stream"));
}

TEST_F(RoomRelayTest, TwoWhoSearchAtOnceMeetAndTheOneWhoStaysBecomesMaster) {
    // With no room open, both searches fail, and both peers then go on to create one.
    EXPECT_FALSE(RoomPeer::isGranted(ada.ask("joinRandom", Json::object())));
    EXPECT_FALSE(RoomPeer::isGranted(bob.ask("joinRandom", Json::object())));
    ASSERT_TRUE(ada.create(""));
    // The second unnamed create is seated in ada's waiting room instead of opening another:
    // `created` is false and the room has two players.
    ASSERT_TRUE(bob.create(""));
    EXPECT_TRUE(ada.take("joined")["created"].asBool());
    const Json met = bob.take("joined");
    EXPECT_FALSE(met["created"].asBool());
    EXPECT_EQ(met["room"]["players"].asInt(), 2);

    ada.client.close();
    const Json left = bob.take("playerLeft");
    EXPECT_TRUE(left["master"].asBool());
    EXPECT_EQ(left["room"]["players"].asInt(), 1);
    EXPECT_TRUE(RoomPeer::isGranted(bob.ask("leave", Json::object())));
    bob.take("left");
    RoomPeer carol(server->address());
    // Once its last player has left, the room is gone from the lobby.
    EXPECT_EQ(carol.lobby.size(), 0u);
}

TEST_F(RoomRelayTest, AClosedRoomOrAnotherVersionKeepsPlayersOut) {
    ASSERT_TRUE(ada.create("Den"));
    ASSERT_TRUE(bob.join("Den"));
    EXPECT_FALSE(RoomPeer::isGranted(bob.ask("close", Json::object())));
    EXPECT_TRUE(RoomPeer::isGranted(ada.ask("close", Json::object())));
    EXPECT_TRUE(RoomPeer::isGranted(bob.ask("leave", Json::object())));
    // Bob's place is free again, so it is the closing that keeps him out, by name and by random
    // search.
    EXPECT_FALSE(bob.join("Den"));
    EXPECT_FALSE(RoomPeer::isGranted(bob.ask("joinRandom", Json::object())));

    RoomPeer older(server->address(), "v0.9");
    EXPECT_EQ(older.lobby.size(), 0u);
    EXPECT_FALSE(older.join("Den"));
    // The name is taken in the other version but still free in this one: versions share neither
    // lobby nor names.
    EXPECT_TRUE(older.create("Den"));
}

TEST_F(RoomRelayTest, RefusesWhatIsMalformedOrOutOfPlace) {
    // Refused because ada is in no room yet; the calls below fail for their target, name or type
    // instead.
    EXPECT_FALSE(ada.call("SendStartGame", "all"));
    ASSERT_TRUE(ada.create("Den"));
    EXPECT_FALSE(ada.create("Other"));
    EXPECT_FALSE(ada.call("SendStartGame", "everyone"));
    EXPECT_FALSE(ada.call(std::string(65, 'x'), "all"));
    EXPECT_FALSE(RoomPeer::isGranted(ada.ask("call", Json::object({{"method", 1}}))));
    EXPECT_FALSE(RoomPeer::isGranted(ada.ask("kick", Json::object())));
    EXPECT_FALSE(bob.create(std::string(65, 'x')));
    // The connection outlives the refusals and still answers.
    EXPECT_TRUE(RoomPeer::isGranted(ada.ask("ping", Json::object())));
}

TEST_F(RoomRelayTest, ARefusalIsWordedInTheLanguageOfTheHello) {
    const Json spanish =
        Json::parse(engine::readFile(settings.catalogueFolder / "phrases.json"))["Spanish"];
    ASSERT_TRUE(RoomPeer::isGranted(
        ada.ask("hello", Json::object({{"version", "v1.0"}, {"language", "Spanish"}}))));
    ASSERT_TRUE(ada.create("Den"));
    // The requests are sent while this array is built, in the order written, so ada is already in
    // the Den for the first. Bob asked for no Spanish, so his refusal stays in English: the
    // language belongs to the connection.
    const std::tuple<Json, std::string, bool> cases[] = {
        {ada.ask("create", Json::object({{"name", "Other"}, {"max", 2}})),
         "You are in a room already.", true},
        {ada.ask("call", Json::object({{"method", "m"}, {"target", "everyone"}, {"data", ""}})),
         "Unknown target.", true},
        {ada.ask("kick", Json::object()), "Unknown message.", true},
        {bob.ask("join", Json::object({{"name", "Nowhere"}})), "The room is closed or full.",
         false},
    };
    for (const auto& [answer, english, isSpanish] : cases)
        EXPECT_EQ(answer["message"].asText(), isSpanish ? spanish[english].asText() : english);
}

// The relay's calls come one at a time, so a text is measured before it is copied.
TEST(RoomRelay, CopiesNoLongTextThatItTurnsDown) {
    constexpr size_t kLong = 1'000'000;
    const server::Json phrases = server::Json::object();
    RoomRelay relay(phrases);
    DeafPeer peer;
    relay.onConnect(peer, "");
    // A copy would need 1,000,001 bytes with its terminator, which is above the limit of 1,000,000
    // and would be counted.
    const std::string text(kLong, 'x');
    const std::pair<const char*, server::Json> events[] = {
        {"hello", {{"version", text}}},
        {"hello", {{"version", "v1.0"}, {"language", text}}},
        {"create", {{"name", text}}},
        {"join", {{"name", text}}},
    };
    for (const auto& [event, data] : events)
        EXPECT_EQ(largeAllocationsFor(relay, peer, event, data, kLong), 0) << event;
    relay.onDisconnect(peer);
}

} // namespace
} // namespace server::test
