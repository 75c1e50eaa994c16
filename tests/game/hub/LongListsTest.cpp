/*
 * Opens pages with very long lists and checks that the rows are reused: few are made, the last
 * entry can still be reached, and a row filled again keeps nothing of its former entry. Each
 * LongPage holds the commands and the made-up answer for one page, and openThePage plays them in a
 * fixed order. The test of a hundred thousand entries runs once for each page. The test of the
 * player's own row stands apart and uses the leaderboard alone.
 */
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollArea.h"
#include "game/Scripts/Event/Inbox/NotificationScreen.h"
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"
#include "game/Scripts/Event/Leaderboards/Leaderboard_Screen.h"
#include "game/Scripts/Generals/Player.h"
#include "game/UISystem/ViewController.h"
#include "tests/game/startup/StartUpFixture.h"

namespace {

using engine::Json;

// Indexes start at 0, so the last entry of each list is number 99999, which the `last` texts rely
// on.
constexpr int kEntries = 100'000;
/// Rows of the shortest kind that a window of the list's page holds, with those kept beside it.
constexpr int kScreenful = 20;

/// A JSON list of that many entries, each made by `entry` from its index.
std::string listOf(int count, const std::function<std::string(int)>& entry) {
    // A comma goes before each entry but the first: two entries give [a,b], and a count of 0 gives
    // [].
    std::string list = "[";
    for (int index = 0; index < count; ++index)
        list += (index > 0 ? "," : "") + entry(index);
    return list + "]";
}

/// A page with a long list, and how a player reaches it.
struct LongPage {
    // Also the end of the test's name, so it must be unique and hold letters and digits only.
    std::string_view name;
    std::string_view before; ///< From the hub.
    std::string_view open;   ///< While a stand-in answers with the payload.
    std::string payload;
    std::string_view list; ///< The name of the list's content.
    std::string_view last; ///< What the last entry's row shows.
    // What the recycling list must count, which can be less than the payload holds: the contest
    // page expects 99,997 of 100,000.
    size_t entries = kEntries;
    std::string beforePayload; ///< If any, what answers while `before` is played.
    void (*fetch)() = nullptr; ///< Asks for the list, before `open`.
    // Played last, without the payload, for a page that is opened once its list has arrived.
    std::string_view after;

    // GoogleTest finds this by argument-dependent lookup and prints the name. Otherwise it would
    // dump the bytes of the struct.
    friend void PrintTo(const LongPage& page, std::ostream* out) { *out << page.name; }
};

std::vector<LongPage> longPages() {
    // Doubled braces are fmt's escape for one brace, and {0} puts the index in three places: 7
    // gives {"_id":"r7","username":"Runner 7","score":7}.
    const std::string runners = listOf(kEntries, [](int index) {
        return fmt::format(R"({{"_id":"r{0}","username":"Runner {0}","score":{0}}})", index);
    });
    // Answers the requests made on the way to the contest's leaderboard. The contest is joined and
    // ends in 2100, so it counts as running. This text does not go through fmt, so its braces are
    // single.
    const std::string contest = R"([{"_id":"c","environment":"City","title":"Cup",
        "utc_end_time":"2100-01-01T00:00:00Z","user_joined":true,"event_purchased":true}])";
    // Captures nothing, so it converts to the plain function pointer in LongPage. The instance is
    // looked up when the test calls it, not when the table is built.
    const auto fetchTheInbox = [] { NotificationScreen::instance->UpdateNotification(); };
    return {
        {"Leaderboard", "", "tap leaderboard; wait 1",
         fmt::format(R"({{"userFound":false,"leaderboardData":{}}})", runners), "cnt",
         "Runner 99999"},
        {"ContestLeaderboard", "tap evnt; wait 1; tap ActiveTab; wait 1",
         "tap leaderboardBtn; wait 1",
         fmt::format(R"({{"count":{},"leaderboard":{}}})", kEntries, runners), "leaderboardContent",
         "Runner 99999", kEntries - 3, contest},
        {"Transactions", "tap Profile; wait 1", "tap Transactions; wait 1",
         listOf(kEntries,
                [](int index) {
                    // The amount is the index plus one, so that the first entry is not a payment
                    // of 0.
                    return fmt::format(R"({{"_id":"t{}","remarks":"coins","currency":"coins",)"
                                       R"("amount":{},"payment_time":"2027-03-08T09:00:00Z"}})",
                                       index, index + 1);
                }),
         "contentTransform", "t99999"},
        {"History", "tap Profile; wait 1", "tap History; wait 1",
         listOf(kEntries,
                [](int index) {
                    return fmt::format(R"({{"_id":"run{}","environment":"City","speed":{}}})",
                                       index, index);
                }),
         "GeneralData_Container", "run99999"},
        {"Inbox", "", "wait 1",
         listOf(kEntries,
                [](int index) {
                    // Each entry wraps its message in a list of one, so a hundred thousand entries
                    // give as many messages.
                    return fmt::format(R"({{"is_viewed":true,"notification_id":[{{"_id":"n{0}",)"
                                       R"("message":"Message {0}",)"
                                       R"("sentAt":"2027-03-08T09:00:00Z"}}]}})",
                                       index);
                }),
         "Notification_Container", "Message 99999", kEntries, "", fetchTheInbox,
         "tap Inbox; wait 1"},
        {"Winners", "", "tap winnerWall; wait 1",
         fmt::format(R"({{"totalPages":1,"winnerList":{}}})",
                     listOf(kEntries,
                            [](int index) {
                                return fmt::format(R"({{"username":"Winner {}",)"
                                                   R"("country":"Chile","eventName":"Cup"}})",
                                                   index);
                            })),
         "storeWinnersTransform", "Winner 99999"},
    };
}

class LongLists : public StartUpFixture, public testing::WithParamInterface<LongPage> {
protected:
    // The result of find is used at once, so the page must be open before this is called.
    engine::Object& list() { return *engine::world().root().find(GetParam().list); }

    /// The rows made, whether they hold an entry or not.
    int rowsMade() {
        // Rows are told from the other children by the "(Clone)" at the end of their names.
        // Renaming them would make this count 0 and let the upper limit pass unnoticed.
        int rows = 0;
        for (const engine::Object& child : list().children())
            rows += child.name.ends_with("(Clone)") ? 1 : 0;
        return rows;
    }

    // Compares whole texts, so "Runner 9999" is not taken for "Runner 99999".
    bool reads(std::string_view text) {
        const Json texts = play("texts")["texts"];
        return std::ranges::any_of(texts.items(),
                                   [&](const Json& each) { return each.asText() == text; });
    }

    void openThePage() {
        const LongPage& page = GetParam();
        play("signin");
        // Without a payload of its own, the way to the page is played against the server's usual
        // answers.
        if (page.beforePayload.empty())
            play(page.before);
        else
            playAnswered(page.before, page.beforePayload);
        // `fetch` is null on the pages where opening them sends the request. The inbox passes a
        // function, since its `open` only waits.
        playAnswered(page.open, page.payload, page.fetch);
        play(page.after);
    }
};

TEST_P(LongLists, AHundredThousandEntriesTakeAScreenfulOfRowsToTheLastOne) {
    openThePage();
    // The list must know of all its entries while it has made 20 rows at most.
    EXPECT_EQ(engine::RecyclingList::on(list()).count(), GetParam().entries);
    EXPECT_LE(rowsMade(), kScreenful);

    // Most of the way at once, and the rest by a player's drags.
    list().getAbove<engine::ScrollArea>()->setPosition({0, 0.00002f});
    // The jump leaves 0.00002 of the way, about two rows in 100,000, for the drags to cover. The
    // waits let the list come to rest before its texts are read.
    play("wait 0.1; drag 270 200 270 700; wait 2; drag 270 200 270 700; wait 2");
    EXPECT_TRUE(reads(GetParam().last));
    // Counted again, because a list that made new rows while scrolling would pass the first check.
    EXPECT_LE(rowsMade(), kScreenful);
}

// The row of the signed-in player has a green panel and reads "You". When the same row object is
// given another entry, both must go.
TEST_F(StartUpFixture, ARowFilledAgainDropsTheLookOfThePlayersOwn) {
    play("signin");
    const std::string board = fmt::format(
        R"({{"userFound":true,"userData":{{"rank":1,"score":9}},"leaderboardData":{}}})",
        listOf(1'000, [](int index) {
            // Entry 0 takes the player's own id, which is why the board is built after the
            // sign-in.
            const std::string id = index == 0 ? Modules::userID : fmt::format("r{}", index);
            return fmt::format(R"({{"_id":"{}","username":"Runner {}","score":9}})", id, index);
        }));
    playAnswered("tap leaderboard; wait 1", board);
    const auto& screen = *navigator().GetScreen<Leaderboard_Screen>(ScreenName::LeaderboardScreen);
    // Looks only at the rows that the list currently has in use.
    const auto greenPanels = [&] {
        int shown = 0;
        engine::RecyclingList::on(*screen.cnt).forEachRow([&](engine::Object& row, size_t) {
            shown += row.get<LeaderboardDataContainer>()->scoreGreenPanel->isActive() ? 1 : 0;
        });
        return shown;
    };
    EXPECT_EQ(greenPanels(), 1);

    // Position 0 is the end of the list, so the rows from the top are filled with other entries.
    screen.cnt->getAbove<engine::ScrollArea>()->setPosition({0, 0});
    play("wait 1");
    EXPECT_EQ(greenPanels(), 0);
    EXPECT_FALSE(screen.BottomStickey->object().isActive()) << "the player's row is above";
    const Json texts = play("texts")["texts"];
    EXPECT_EQ(std::ranges::count(texts.items(), Json("You")), 0);
}

// The name generator must return a std::string, and a string_view does not convert to one by
// itself.
INSTANTIATE_TEST_SUITE_P(Pages, LongLists, testing::ValuesIn(longPages()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
