/*
 * Plays the game API as one signed-in player and checks what runs do to the wallet, history,
 * leaderboards, contests, prizes, challenges and classic lists, and how bundle versions change. A
 * test sends a record over HTTP, then reads the outcome back through another request or from the
 * server's wallet. Time is the fixture's virtual clock, so a day passes by advancing it between
 * requests. The order of requests matters within a test: what a claim, a doubling or a repeated id
 * yields depends on what was sent before it.
 */
#include "engine/core/Dates.h"
#include "tests/server/ServerTest.h"

#include <sys/stat.h>

namespace server::test {
namespace {

class Play : public ServerTest {
protected:
    Json board(const char* type) {
        return post("/leaderboard/fetch", {{"type", type}, {"page", 1}, {"limit", 25}}).data;
    }
    Json contests(const char* status) {
        return post("/event/event-list", {{"event_status", status}}).data;
    }
    Json contestBoard(const Json& id) {
        return post("/event/event-leaderboard", {{"event_id", id}, {"page", 1}, {"perPage", 25}})
            .data;
    }
    /// The player's score in the contest after this run.
    int runIn(const Json& id, const char* gain, const char* bonus = "none") {
        // The gain travels as `speed`, which the boards count as score. `isEvent` has to be "1"
        // here, since `submitRun` fills in "0" and a run sent that way stays out of the contest.
        submitRun({{"isEvent", "1"}, {"eventId", id}, {"speed", gain}, {"doubleBonus", bonus}});
        return contestBoard(id)["users_rank"]["score"].asInt();
    }
    static engine::DateTime timeOf(const Json& text) {
        return engine::parseIsoTime(text.asText()).value();
    }
};

TEST_F(Play, ARunRecordSettlesTheWallet) {
    const Goods start = wallet();
    submitRun({{"collectedCoins", "120"},
               {"speed", "1.234567E+07"},
               {"deductedKeys", "-2"},
               {"deductedShields", "9999"},
               {"collectedBlasters", "3"},
               {"deductedBlasters", "1"}});
    // A negative deduction adds, and a deduction stops at an empty wallet: -(-2) gives 2 keys,
    // 9999 takes just the `start.shields` there were, and 3 - 1 leaves 2 more blasters.
    EXPECT_EQ(wallet(), start + Goods(120, 2, -start.shields, 2));
    EXPECT_TRUE(submitRun({{"collectedCoins", "5"}, {"speed", "nan"}}).isRefusal());
    EXPECT_TRUE(submitRun({{"collectedCoins", "5"}, {"environment", "Moon"}}).isRefusal());
    // One row, from the first run: the two refused records left none.
    const Json history = get("/game/getGameHistory").data;
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0]["speed"].asLong(), 12345670);
}

TEST_F(Play, ARecordIsCountedOnceByItsIdAndARefusedOneNotAtAll) {
    const Goods start = wallet();
    // The refused record carries id "a" first, so the run below is paid only if a refusal does not
    // use the id up.
    const Members refused = {{"collectedCoins", "70"}, {"environment", "Moon"}, {"recordId", "a"}};
    EXPECT_TRUE(submitRun(refused).isRefusal());
    const Members run = {{"collectedCoins", "70"}, {"speed", "300"}, {"recordId", "a"}};
    for (int sent = 0; sent < 3; ++sent)
        EXPECT_EQ(submitRun(run).code, 200);
    submitRun({{"collectedCoins", "70"}, {"recordId", "b"}});
    // Three sends of "a" pay 70 once and "b" pays another 70, which makes 140.
    EXPECT_EQ(wallet().coins, start.coins + 140);
    EXPECT_EQ(get("/game/getGameHistory").data.size(), 2);
    EXPECT_TRUE(submitRun({{"recordId", std::string(65, 'x')}}).isRefusal());
}

/// A record and a doubling, each sent three times with its id, pay once and take the rows that
/// they take without an id: the id is kept in the run's own row.
TEST_F(Play, ARepeatedRecordPaysOnceAndCostsNoRow) {
    const Members run = {{"collectedCoins", "40"}};
    struct Record {
        Members members;
        bool doubles;
    };
    for (const auto& [record, doubles] :
         {Record{run, false}, Record{{run[0], {"doubleBonus", "coins"}}, true}}) {
        // Counts the rows that `times` sends add. A doubling needs a run to amend, so that run
        // goes in before the first count and its rows stay out of the result.
        const auto rowsTaken = [&](const Members& sent, int times) {
            if (doubles)
                submitRun(run);
            const std::int64_t rows = rowsInDatabase();
            for (int time = 0; time < times; ++time)
                EXPECT_EQ(submitRun(sent).code, 200);
            return rowsInDatabase() - rows;
        };
        // One send without an id sets the measure. Three sends with an id must add exactly as many
        // rows, so neither the id nor the repeats may cost one.
        const std::int64_t withoutId = rowsTaken(record, 1);
        Members withId = record;
        // The two cases need different ids, because the first id is already spent when the second
        // case runs.
        withId.emplace_back("recordId", doubles ? "d0ub1e" : "c0ffee");
        const Goods before = wallet();
        EXPECT_EQ(rowsTaken(withId, 3), withoutId);
        EXPECT_EQ(wallet().coins - before.coins, doubles ? 80 : 40); // with the run it doubles
    }
}

TEST_F(Play, DoublingAmendsTheLastRunOnce) {
    const Goods start = wallet();
    const Members run = {{"collectedCoins", "40"}, {"speed", "100,5"}};
    Members doubled = run;
    doubled.emplace_back("doubleBonus", "score_&_coins");
    // Nothing has been run yet, so there is no row to double.
    EXPECT_TRUE(submitRun(doubled).isRefusal());
    submitRun(run);
    EXPECT_EQ(submitRun(doubled).code, 200);
    EXPECT_TRUE(submitRun(doubled).isRefusal());
    EXPECT_EQ(wallet().coins, start.coins + 80);
    // The doubling changed the run's own row, so the history still holds one.
    EXPECT_EQ(get("/game/getGameHistory").data.size(), 1);
    // What follows the comma is dropped before the doubling: "100,5" counts as 100 and gives 200,
    // not 201.
    EXPECT_EQ(board("weekly")["userData"]["score"].asInt(), 200);
}

TEST_F(Play, EachBoardCoversItsOwnPeriod) {
    EXPECT_FALSE(board("global")["userFound"].asBool());
    submitRun({{"speed", "5000"}});
    const Json weekly = board("weekly");
    // Ranks count from 1 and rows from 0. The lookup holds while the player ranks among the 25
    // rows that `board` asks for.
    EXPECT_EQ(weekly["leaderboardData"][weekly["userData"]["rank"].asInt() - 1]["_id"].asText(),
              userId);
    // The run still counts for the week after 6 days but not after 7. After 7 + 17 = 24 days it
    // has left the month too, so the monthly board is no rolling window of thirty days.
    skipHours(6 * 24);
    EXPECT_TRUE(board("weekly")["userFound"].asBool());
    skipHours(24);
    EXPECT_FALSE(board("weekly")["userFound"].asBool());
    EXPECT_TRUE(board("monthly")["userFound"].asBool());
    skipHours(17 * 24);
    EXPECT_FALSE(board("monthly")["userFound"].asBool());
    EXPECT_EQ(board("global")["userData"]["score"].asInt(), 5000);
}

TEST_F(Play, ABundlesVersionFollowsItsContent) {
    const auto link = [&] { return post("/asset/fetch-asset-bundle", {{"environment", "Tokyo"}}); };
    EXPECT_TRUE(link().isRefusal());
    engine::writeFile(settings.bundleFolder / "Tokyo.bundle", "first");
    const Answer first = link();
    EXPECT_EQ(download(first["assetBundleUrl"].asText()).body, "first");
    // Asking again without touching the file must not change the version.
    EXPECT_EQ(link()["version"], first["version"]);
    const engine::Path file = settings.bundleFolder / "Tokyo.bundle";
    engine::writeFile(file, "second");
    const Answer second = link();
    EXPECT_NE(second["version"], first["version"]);
    // A copy that keeps the length and time of the file it replaces.
    const auto time = last_write_time(file);
    struct stat before{}, after{};
    stat(file.c_str(), &before);
    // "thirds" is as long as "second" and gets its modification time back, so the status change
    // time is what still sets the files apart in their metadata. That time may advance in coarse
    // ticks, so the write is repeated until it differs; otherwise the copy could look identical to
    // the file it replaced.
    do {
        engine::writeFile(file, "thirds");
        last_write_time(file, time);
        stat(file.c_str(), &after);
    } while (after.st_ctim.tv_sec == before.st_ctim.tv_sec &&
             after.st_ctim.tv_nsec == before.st_ctim.tv_nsec);
    EXPECT_NE(link()["version"], second["version"]);

    post("/environment/environment-unlock", {{"env", "Tokyo"}});
    const Json list = post("/environment/environment-list").data;
    EXPECT_EQ(list.size(), 8);
    for (const Json& each : list.items())
        EXPECT_EQ(each["adsWatched"].asBool(), each["environment"].asText() == "Tokyo");
}

TEST_F(Play, ThereAreAlwaysContestsOfEachKind) {
    // Steps of 7 hours sample 0 to 35 hours from the start. As 7 does not divide 24, the samples
    // fall at different hours of the day.
    for (int step = 0; step < 6; ++step, skipHours(7)) {
        const auto now = clock.utcNow();
        const Json active = contests("active");
        ASSERT_EQ(active.size(), 3);
        EXPECT_GT(timeOf(active[0]["utc_end_time"]), now);
        EXPECT_LE(timeOf(active[2]["utc_start_time"]), now);
        EXPECT_EQ(active[2]["leaderboard"].size(), 3);
        // Index 2 also requires that at least three contests are listed as upcoming, and likewise
        // as completed below.
        EXPECT_GT(timeOf(contests("upcoming")[2]["utc_start_time"]), now);
        EXPECT_LE(timeOf(contests("completed")[2]["utc_end_time"]), now);
    }
}

TEST_F(Play, AContestKeepsTheBestScoreUnlessItIsContinued) {
    const Json id = contests("active")[0]["_id"];
    // Names the contest but keeps the default `isEvent` of "0", so the player does not enter it.
    submitRun({{"eventId", id}, {"speed", "900"}});
    EXPECT_FALSE(contestBoard(id).has("users_rank"));
    EXPECT_EQ(runIn(id, "500"), 500);
    EXPECT_TRUE(contests("active")[0]["user_joined"].asBool());
    EXPECT_EQ(runIn(id, "300"), 500);
    post("/event/event-score-combine", {{"event_id", id}, {"combine_score", "ads_watched"}});
    // A run that doubles coins neither changes the score nor uses up the combination asked for
    // above: the next run still adds, 500 + 300 = 800. The one after it is compared again, and 300
    // does not beat 800.
    EXPECT_EQ(runIn(id, "0", "coins"), 500);
    EXPECT_EQ(runIn(id, "300"), 800);
    EXPECT_EQ(runIn(id, "300"), 800);

    clock.advance(timeOf(contests("active")[0]["utc_end_time"]) - clock.utcNow());
    // 0.05 hours is 3 minutes past the end, when a late run still counts. An hour later the 2000
    // is ignored and the score stays at 1000.
    skipHours(0.05);
    EXPECT_EQ(runIn(id, "1000"), 1000);
    skipHours(1);
    EXPECT_EQ(runIn(id, "2000"), 1000);
}

TEST_F(Play, AContestsBonusAndPrizeArePaidOnce) {
    const Json id = contests("active")[0]["_id"];
    EXPECT_EQ(gainFrom("/event/event-unlock", {{"eventId", id}}), Goods(0, 20, 20, 0));
    EXPECT_TRUE(refuses("/event/event-unlock", {{"eventId", id}}));
    // A contest that has not begun gives no bonus either.
    EXPECT_TRUE(refuses("/event/event-unlock", {{"eventId", contests("upcoming")[0]["_id"]}}));
    EXPECT_TRUE(contests("active")[0]["adsWatched"].asBool());

    // A score this high is meant to put the player first, which the rank of 1 below relies on.
    runIn(id, "999999");
    // While the contest runs there is no prize to show or claim; the data is an empty object. It
    // is empty again once the prize has been claimed.
    EXPECT_EQ(post("/event/event-assured-prize").data.dump(), "{}");
    EXPECT_TRUE(refuses("/event/claim-event-prize", {{"event_id", id}}));
    skipHours(24);
    const Answer result = post("/event/event-assured-prize");
    EXPECT_EQ(result["userdata"]["rank"].asInt(), 1);
    EXPECT_EQ(gainFrom("/event/claim-event-prize", {{"event_id", id}}).coins,
              result["eventdata"]["assured_gift_coins"].asLong());
    EXPECT_TRUE(refuses("/event/claim-event-prize", {{"event_id", id}}));
    EXPECT_EQ(post("/event/event-assured-prize").data.dump(), "{}");
}

TEST_F(Play, RunsCompleteChallengesAndMissionsComeAgainTomorrow) {
    const Members firstPage = {{"page", 1}, {"limit", 10}};
    const Answer achievements = post("/achievement/fetch-achievements", firstPage);
    EXPECT_EQ(achievements["achievementList"].size(), 10);
    // Two pages of 10 mean that there are 11 to 20 achievements.
    EXPECT_EQ(achievements["totalPages"].asInt(), 2);
    const Json achievement = achievements["achievementList"][0];
    const Members claim = {{"achievement_id", achievement["_id"]}};
    const Members mission = {
        {"mission_id", post("/mission/fetch-missions", firstPage)["missionList"][0]["_id"]}};
    EXPECT_TRUE(refuses("/achievement/claim-achievements", claim));

    submitRun({{"speed", "10"}});
    EXPECT_EQ(get("/user/available-achievements")["total_available"].asInt(), 2);
    // The wallet must grow by exactly what the list promised before the claim.
    EXPECT_EQ(gainFrom("/achievement/claim-achievements", claim),
              sumOf(achievement["rewards"].items(), "type"));
    gainFrom("/mission/claim-missions", mission);
    EXPECT_TRUE(refuses("/mission/claim-missions", mission));
    EXPECT_EQ(get("/user/profile")["data"]["achievementData"][0]["title"], achievement["title"]);

    skipHours(24);
    // A new day alone is not enough: the mission has to be completed again by another run. The
    // achievement stays claimed even after that run.
    EXPECT_TRUE(refuses("/mission/claim-missions", mission));
    submitRun({{"speed", "10"}});
    gainFrom("/mission/claim-missions", mission);
    EXPECT_TRUE(refuses("/achievement/claim-achievements", claim));
}

TEST_F(Play, ClassicListsHoldCleanRowsAndOffersRotate) {
    // Rows are split by semicolons and line ends, so a name holding either would break the list.
    // "A;d\na" has to come back as "Ada".
    const auto postScore = [&](const char* score) {
        return postForm("/classic/PostScore.php", {{"idUser", "device"},
                                                   {"name", "A;d\na"},
                                                   {"avatar", "Null"},
                                                   {"score", score},
                                                   {"country", "NZ"},
                                                   {"win", "400"}})
            .body;
    };
    const auto best = [&](const std::string& script, const char* country = "") {
        return postForm("/classic/" + script, {{"limit", "1"}, {"country", country}}).body;
    };
    EXPECT_EQ(postScore("900000"), "Done");
    EXPECT_EQ(postScore("5"), "Done");
    EXPECT_NE(postScore("many"), "Done");
    // The best score stays: the later 5 does not replace 900000.
    EXPECT_EQ(best("GetScores.php"), "Ada;Null;900000\n");
    EXPECT_EQ(best("GetCountry.php", "NZ"), "Ada;Null;900000\n");
    EXPECT_THAT(best("GetCountry.php", "FR"), testing::Not(testing::HasSubstr("Ada")));
    // Wins add up over the two accepted posts, 400 + 400 = 800; the refused "many" adds none.
    EXPECT_EQ(best("GetMultiplayer.php"), "Ada;Null;800\n");

    std::string previous;
    for (int hour = 0; hour < 8; ++hour, skipHours(1)) {
        const std::string mission = best("GetMissions.php");
        EXPECT_THAT(mission, testing::MatchesRegex("[0-9]+;[a-z]+;[0-2];[0-9]+;[0-4];[0-9]+"));
        EXPECT_THAT(best("GetChallenge.php"),
                    testing::MatchesRegex("[0-9]+;[a-z]+;[A-Z]+;[0-4];[0-9]+,[0-9]+"));
        // `std::exchange` stores this hour's mission and hands back the last one. In the first
        // round that is the empty string, which differs from anything the pattern accepts.
        EXPECT_NE(mission, std::exchange(previous, mission));
    }
}

} // namespace
} // namespace server::test
