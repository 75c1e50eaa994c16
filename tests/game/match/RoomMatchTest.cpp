#include "tests/support/DrivenGame.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

/// Two games on a server of their own, each a process, in real time: the room mode of the run's
/// menu. Ada never steers, so she crashes first and loses; Bob plays on and wins.
struct RoomMatchLong : testing::Test {
    RoomMatchLong() {
        const std::string greeting =
            server
                .emplace(std::vector<std::string>{ChildProcess::built("trevanto-server"),
                                                  "--data-dir", folder / "server", "--port=0"})
                .readLine();
        const std::string address = greeting.substr(greeting.find("http"));
        ada.emplace(address, folder / "ada");
        bob.emplace(address, folder / "bob");
        // A first picture opens the graphics context, so that the runs are filmed for real.
        const std::string menu = "; tap tapToPlayBtn; until scene MainGame 60; shot ";
        both("signin ada@example.org" + menu + (folder / "ada.png").string(),
             "signin bob@example.org" + menu + (folder / "bob.png").string());
    }

    void both(const std::string& adaDoes, const std::string& bobDoes) {
        playTogether(*ada, adaDoes, *bob, bobDoes);
    }

    /// Ada makes the room, and Bob joins it from the list.
    void meetInDen() {
        ada->play("tap Rooms; wait 3.5; tap inputNamePlay; erase 24; type Ada; tap inputNameRoom;"
                  "erase 24; type Den; tap CreateRoom; read Den (1/2)");
        bob->play("tap Rooms; wait 3.5; tap inputNamePlay; erase 24; type Bob; read 1/2");
        both("read Bob; tap butStart", "tap Item(Clone); read Ada");
    }

    /// From the start of both runs to the result boxes. Returns what Bob's verdict paid him.
    std::int64_t race() {
        both("until status play 30; until seesOpponent true 20",
             "until status play 30; until seesOpponent true 20");
        const std::int64_t before = bob->coins();
        both("until status over 60; read YOU LOSE; read OKAY", "autoplay 16; read OKAY");
        const std::int64_t paid = bob->coins() - before;
        both("tap Okay; until status menu", "tap Okay; until status menu");
        return paid;
    }

    TempFolder folder;
    std::optional<ChildProcess> server;
    std::optional<DrivenGame> ada, bob;
};

TEST_F(RoomMatchLong, TwoMeetInANamedRoomAndByTheFinderAndTheThirdWinPaysAMilestone) {
    // The network box connects by itself.
    meetInDen();
    EXPECT_EQ(race(), 0);

    const std::string finder = "tap Online; read 3";
    both(finder, finder);
    EXPECT_EQ(race(), 0);

    // A finder that was closed leaves alone the rooms that it did not ask for.
    ada->play("tap Online; wait 1; tap Close; wait 1");
    meetInDen();
    EXPECT_EQ(race(), 1000);
}

} // namespace
