#include "platform/Rooms.h"
#include "server/Server.h"
#include "tests/game/GameTest.h"

namespace {

/// A room service that is connected, and in a room of its own that it is leaving.
class Leaving final : public platform::Rooms {
    void connect(const std::string&) override {}
    void disconnect() override {}
    bool isConnected() const override { return true; }
    bool isInLobby() const override { return false; }
    bool isInRoom() const override { return true; }
    bool isMaster() const override { return true; }
    const platform::RoomListing& room() const override { return room_; }
    const std::vector<platform::RoomListing>& rooms() const override { return rooms_; }
    int roundTrip() const override { return 0; }
    bool joinRandom() override { return false; }
    bool createRoom(const std::string&, int) override { return false; }
    bool joinRoom(const std::string&) override { return false; }
    // Refusing keeps isInRoom true, so the service remains in the middle of leaving however often
    // a page asks.
    bool leaveRoom() override { return false; }
    void closeRoom() override {}
    void call(const std::string&, platform::RoomTarget, const std::string&) override {}
    void spawn(const std::string&) override {}
    void stream(const std::string&, const std::string&) override {}

    platform::RoomListing room_{"Den", 1, 2, true};
    // Stays empty, so there is no room to copy a row for, and a control named Item can only be the
    // template itself.
    std::vector<platform::RoomListing> rooms_;
};

bool canPressSomethingNamed(const engine::Json& controls, std::string_view name) {
    return std::ranges::any_of(controls.items(), [&](const engine::Json& control) {
        return control["name"].asText() == name;
    });
}

struct Monkey : GameTest, testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetHome) {
    // The parameter seeds both the game and the monkey, so a failing case can be repeated by its
    // number.
    options.seed = GetParam();
    play(fmt::format("signin; monkey 1000 {}; wanderhome", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

struct RoomList : GameTest {};

// The room list's rows are copies of a template, which no state of the service may show.
TEST_F(RoomList, ItsTemplateIsNeverShown) {
    play("signin; tap tapToPlayBtn; until scene MainGame 60");
    // Put in place after the main scene is reached and before the Rooms page opens, so the page
    // meets this service from its first moment.
    engine::world().provide<platform::Rooms>(std::make_shared<Leaving>());
    const engine::Json controls = play("tap Rooms; wait 3.5; tap NetworkTab; controls")["controls"];
    EXPECT_FALSE(canPressSomethingNamed(controls, "Item")) << controls.dump();
}

TEST_F(RoomList, BreaksNothingWhileItsServiceIsDown) {
    constexpr int kSeed = 515237185;
    options.seed = kSeed;
    play("signin");
    // Set after the sign-in and limited to the room addresses, so the rest of the game still has
    // its server.
    driver().server().setFault("/rooms/", server::Fault::HangUp);
    const engine::Json controls = play("tap tapToPlayBtn; until scene MainGame 60; tap Online;"
                                       "wait 1; tap Close; tap Rooms; wait 3.5; tap NetworkTab;"
                                       "controls")["controls"];
    // Confirms that the fault took hold. With a connected service, the check that follows would
    // prove nothing about an outage.
    EXPECT_FALSE(engine::service<platform::Rooms>().isConnected());
    EXPECT_FALSE(canPressSomethingNamed(controls, "Item")) << controls.dump();
    play(fmt::format("monkey 300 {}; wanderhome", kSeed));
}

} // namespace
