/*
 * Tests what outlasts a running server: its database file. One test builds a file from an SQL
 * script, starts a server on it and checks that balances, counts and the marks of earlier claims
 * still hold, also after a further restart. The other fills a database with many runs and prints
 * its size by table and as a whole. Both stop the server with server.reset() before they handle
 * the file themselves.
 */
#include "server/core/Services.h"
#include "tests/server/ServerTest.h"

#include <fmt/format.h>

namespace server::test {
namespace {

using Storage = ServerTest;

/// A database that the previous version left, with a mark for each thing it paid once, opens and
/// goes on paying each thing once.
TEST_F(Storage, ADatabaseOfThePreviousVersionKeepsWhatItPaid) {
    server.reset();
    const engine::Path file = folder / "data" / "server.sqlite";
    // The whole folder goes, not just the file, since SQLite may keep a journal beside a database
    // and a leftover one must not meet the new file.
    std::filesystem::remove_all(file.parent_path());
    {
        // The braces close this connection before restart() opens the same file.
        const Database previous(file, engine::readFile("tests/server/fixtures/previous.sql"));
    }
    skipHours(1);
    restart();
    signIn("ada@example.org");
    const Goods held = wallet();
    // Coins, keys, shields and blasters, as the script left them; the figures change with the
    // fixture.
    EXPECT_EQ(held, Goods(75030, 38, 37, 6));

    // Its records, sent again, are repeats; a new one pays.
    for (const char* id : {"run-one", "run-two"})
        EXPECT_EQ(submitRun({{"collectedCoins", "100"}, {"recordId", id}}).code, 200);
    // A doubling has a record id of its own. Repeats are answered with 200, so only the wallet
    // shows that nothing was paid.
    EXPECT_EQ(submitRun({{"collectedCoins", "100"},
                         {"recordId", "double-one"},
                         {"doubleBonus", "score_&_coins"}})
                  .code,
              200);
    EXPECT_EQ(wallet(), held);
    submitRun({{"collectedCoins", "100"}, {"recordId", "run-three"}});
    EXPECT_EQ(wallet().coins, held.coins + 100);
    // These are run-one, run-two and run-three: repeats add no entry, and neither does the
    // doubling.
    EXPECT_EQ(get("/game/getGameHistory").data.size(), 3);

    restart();
    const std::pair<const char*, Members> claimed[] = {
        {"/reward/claim-dailyReward", {{"rewardId", "daily-1"}}},
        {"/reward/claim-spinReward", {{"reward_id", "slice-coins"}}},
        {"/advertisement/watch-advertisement", {{"add_id", "wall-coins"}}},
        {"/reward/claim-scratchReward", {{"scratch_bundle_id", "scratch-free"}}},
        {"/transaction/purchase-shop-item", {{"shop_id", "hot-free"}}},
        {"/event/event-unlock", {{"eventId", "contest-62654"}}},
        {"/user/referralEarn", {{"refer_code", "WELCOME"}}},
        {"/achievement/claim-achievements", {{"achievement_id", "achievement-first-run"}}},
        {"/mission/claim-missions", {{"mission_id", "mission-run"}}},
        {"/giftCard/claim-giftCard-new", {{"giftCard_id", "card-mokabo"}}},
    };
    for (const auto& [path, record] : claimed)
        EXPECT_TRUE(refuses(path, record)) << path;

    // And what it had unlocked or counted.
    const auto entry = [](const Json& list, const char* member, const char* value) {
        for (const Json& each : list.items())
            if (each[member].asText() == value)
                return each;
        return Json();
    };
    EXPECT_TRUE(
        entry(get("/reward/scratch-reward-list").data, "_id", "scratch-bronze")["is_available"]
            .asBool());
    EXPECT_TRUE(
        entry(post("/environment/environment-list").data, "environment", "Forest")["adsWatched"]
            .asBool());
    const Json wall = get("/advertisement/fetch").data;
    EXPECT_TRUE(entry(wall, "_id", "wall-coins")["reward_claimed"].asBool());
    EXPECT_EQ(entry(wall, "_id", "wall-wonder-box")["ads_watched_count"].asInt(), 1);
    const Json achievements =
        post("/achievement/fetch-achievements", {{"page", 1}, {"limit", 100}})["achievementList"];
    EXPECT_EQ(entry(achievements, "_id", "achievement-ads-10")["progress"].asInt(), 3);
    EXPECT_TRUE(post("/reward/spin-reward-list")["claimed"].asBool());
}

/// Posts 100,000 runs of 1,000 players, each with its record id, and prints what the database
/// takes for each run. It takes minutes, so it runs only when asked for with
/// --gtest_also_run_disabled_tests.
TEST_F(Storage, DISABLED_BytesPerRun) {
    constexpr std::uintmax_t kPlayers = 1000;
    constexpr std::uintmax_t kRunsEach = 100;
    for (std::uintmax_t player = 0; player < kPlayers; ++player) {
        signIn(fmt::format("player{}@example.org", player));
        // The id is player * kRunsEach + run, so run 5 of player 2 gets 205, written as 32 hex
        // digits that end in cd. An id used twice would count as a repeat and make the figure too
        // small.
        for (std::uintmax_t run = 0; run < kRunsEach; ++run)
            ASSERT_EQ(submitRun({{"collectedCoins", "250"},
                                 {"collectedShields", "1"},
                                 {"speed", "12000"},
                                 {"play_time", "95"},
                                 {"recordId", fmt::format("{:032x}", player * kRunsEach + run)}})
                          .code,
                      200);
    }
    // SQLite's dbstat has a row for each page; summed by name, it gives the bytes of each table
    // and index.
    server->services().transact([&] {
        for (const server::Json& part : server->services().db.run(
                 "SELECT name, sum(pgsize) AS bytes FROM dbstat GROUP BY name ORDER BY bytes DESC"))
            fmt::print("{:>24} {:>12}\n", part["name"].get<std::string>(),
                       part["bytes"].get<std::int64_t>());
    });
    server.reset();
    const auto bytes = std::filesystem::file_size(folder / "data" / "server.sqlite");
    // The whole file is shared out over the runs, the players' own rows included.
    fmt::print("{} bytes, {} for each run\n", bytes, bytes / (kPlayers * kRunsEach));
}

} // namespace
} // namespace server::test
