/*
 * Earns and spends goods through the server's HTTP paths and holds the wallet against what the
 * lists promised. A typical test reads a list, claims an entry by its id, expects the gain to
 * equal the figures of that entry, and then expects a second claim to be refused. skipHours moves
 * the clock, so that periods of half a day or a day end without waiting. The last tests turn to
 * repeats: what they leave in the database, what happens when they arrive together, and how the
 * refusal is marked for the game.
 */
#include "engine/net/HttpTransfer.h"
#include "server/areas/Contest.h"
#include "tests/server/ServerTest.h"

#include <set>

namespace server::test {
namespace {

using Store = ServerTest;

// One path serves both the offers of the wall and the unlocking of scratch bundles; the members of
// the record tell them apart.
constexpr const char* kWatchAd = "/advertisement/watch-advertisement";

// Claims on nine days in a row walk through day 7 and back to 1 and 2. The loop ends by moving on
// a day, and the further 24 hours let that day pass without a claim, so the calendar shows day 1
// where day 3 would have been next.
TEST_F(Store, TheDailyRewardRunsForAWeekAndStartsAgainAfterAGap) {
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        const Answer calendar = get("/reward/Dailyreward-list");
        ASSERT_EQ(calendar["claimDay"].asInt(), day);
        const Json today = calendar["rewardList"][day - 1];
        EXPECT_EQ(today["rewards"].size(), day == 7 ? 3 : 1);
        // The index day % 7 is the following day's reward: on day 3 it is entry 3, which is day 4,
        // and on day 7 it wraps to entry 0. This is tried while today's reward is still open, so
        // the refusal is due to the wrong day and not to an earlier claim.
        EXPECT_TRUE(refuses("/reward/claim-dailyReward",
                            {{"rewardId", calendar["rewardList"][day % 7]["_id"]}}));
        EXPECT_EQ(gainFrom("/reward/claim-dailyReward", {{"rewardId", today["_id"]}}),
                  sumOf(today["rewards"].items(), "reward_type"));
        EXPECT_TRUE(refuses("/reward/claim-dailyReward", {{"rewardId", today["_id"]}}));
        EXPECT_TRUE(get("/reward/Dailyreward-list")["alreadyClaim"].asBool());
        skipHours(24);
    }
    skipHours(24);
    EXPECT_EQ(get("/reward/Dailyreward-list")["claimDay"].asInt(), 1);
}

TEST_F(Store, TheWheelGivesAFreeSpinAndAnAdSpinEachPeriod) {
    const Json slices = post("/reward/spin-reward-list")["newRewardList"];
    ASSERT_EQ(slices.size(), 6);
    // The free spin comes first and the one after an ad second. Each is used up by itself: the
    // repeat sends the same is_ad_watched, and the list then tells which of the two was the last.
    for (const bool afterAd : {false, true}) {
        const Members spin = {{"reward_id", slices[1]["_id"]}, {"is_ad_watched", afterAd}};
        // The braces make a span over the single slice, as sumOf takes a row of rewards.
        EXPECT_EQ(gainFrom("/reward/claim-spinReward", spin),
                  sumOf({&slices[1], 1}, "reward_type"));
        EXPECT_TRUE(refuses("/reward/claim-spinReward", spin));
        EXPECT_TRUE(post("/reward/spin-reward-list")["claimed"].asBool());
        EXPECT_EQ(post("/reward/spin-reward-list")["is_ad_watched"].asBool(), afterAd);
    }
    skipHours(12);
    EXPECT_FALSE(post("/reward/spin-reward-list")["claimed"].asBool());
}

TEST_F(Store, ScratchCardsPayWhatTheyShowAndLockAgain) {
    const Json bundles = get("/reward/scratch-reward-list").data;
    int freeCount = 0;
    for (const Json& bundle : bundles.items()) {
        const Members claim = {{"scratch_bundle_id", bundle["_id"]}};
        // Watching an ad for a bundle sends the bundle's id with an empty add_id, and the flag as
        // text.
        const Members unlock = {claim[0], {"add_id", ""}, {"scratch_reward", "true"}};
        EXPECT_EQ(bundle["documents"].size(), 3);
        if (bundle["scratchbundles"]["is_ads_free"].asBool()) {
            ++freeCount;
        } else {
            // A bundle that is not free pays only after its ad, so the claim is tried once too
            // early and then again after the unlock.
            EXPECT_TRUE(refuses("/reward/claim-scratchReward", claim));
            post(kWatchAd, unlock);
        }
        EXPECT_EQ(gainFrom("/reward/claim-scratchReward", claim),
                  sumOf(bundle["documents"].items(), "reward_type"));
        // Once scratched, a bundle can be neither unlocked by another ad nor claimed again in the
        // same period.
        EXPECT_TRUE(refuses(kWatchAd, unlock));
        EXPECT_TRUE(refuses("/reward/claim-scratchReward", claim));
    }
    // With exactly one free bundle, the loop is known to have taken the free branch.
    EXPECT_EQ(freeCount, 1);
    EXPECT_NE(get("/reward/scratch-reward-list").data[0]["available_from"].asText(), "");
    skipHours(24);
    const Json later = get("/reward/scratch-reward-list").data;
    // An unlock does not carry over: a day later the free bundle is open again and the others wait
    // for a new ad.
    for (const Json& bundle : later.items())
        EXPECT_EQ(bundle["is_available"], bundle["scratchbundles"]["is_ads_free"]);
}

TEST_F(Store, TenOffersOfTheWallOpenTheWonderBox) {
    const Json wall = get("/advertisement/fetch").data;
    // The wonder box is taken to be the last entry of the wall, here and where its count is read
    // below.
    const Json box = wall.items().back();
    ASSERT_TRUE(box["is_mystery"].asBool());
    const auto claimsOnce = [&](const Json& offer) {
        EXPECT_EQ(gainFrom(kWatchAd, {{"add_id", offer["_id"]}}),
                  Goods(offer["quantity_coins"].asLong(), offer["quantity_key"].asLong(),
                        offer["quantity_shild"].asLong(), offer["quantity_blaster"].asLong()));
        EXPECT_TRUE(refuses(kWatchAd, {{"add_id", offer["_id"]}}));
    };
    // The box is tried before each of the ten offers, so it is refused with 0 to 9 of them claimed
    // and pays only at 10.
    for (const Json& offer : wall.items().first(10)) {
        EXPECT_TRUE(refuses(kWatchAd, {{"add_id", box["_id"]}}));
        claimsOnce(offer);
    }
    EXPECT_EQ(get("/advertisement/fetch").data.items().back()["ads_watched_count"].asInt(), 10);
    claimsOnce(box);
    skipHours(24);
    // A day later the offers pay again and the count has started over: one claimed offer does not
    // open the box, though ten were claimed the day before.
    claimsOnce(wall[0]);
    EXPECT_TRUE(refuses(kWatchAd, {{"add_id", box["_id"]}}));
}

// The record itself names the goods it wants, so the server must hold them against what that place
// in the game may give. Adding coins to a shield request gets the whole request refused, and so
// does a place that the server does not know.
TEST_F(Store, AnAdInARunPaysOnlyWhatTheGameOffers) {
    const std::string path = "/advertisement/ads-reward";
    EXPECT_EQ(gainFrom(path, {{"ads_in", "in_game"}, {"shield", 10}}), Goods(0, 0, 10, 0));
    EXPECT_EQ(gainFrom(path, {{"ads_in", "reborn"}, {"blaster", 1}}), Goods(0, 0, 0, 1));
    EXPECT_TRUE(refuses(path, {{"ads_in", "in_game"}, {"shield", 5}, {"coins", 1000}}));
    EXPECT_TRUE(refuses(path, {{"ads_in", "elsewhere"}, {"shield", 5}}));
}

TEST_F(Store, EveryShopOfferPaysWhatItListsAndOnlyItemsRepeat) {
    const std::string path = "/transaction/purchase-shop-item";
    // Enough to buy each offer once, and those of the category "item" a second time.
    server->grant(email, {.coins = 1'000'000});
    const Json sections = get("/shop/shop-item-list").data;
    EXPECT_EQ(sections.size(), 5);
    for (const Json& section : sections.items()) {
        for (const Json& offer : section["items"].items()) {
            const Members claim = {{"shop_id", offer["_id"]}};
            // The gain is what the offer lists less its cost: 5 keys for 100 coins would come out
            // as Goods(-100, 5, 0, 0).
            EXPECT_EQ(gainFrom(path, claim), sumOf(offer["items"].items(), "item_type") -
                                                 Goods{.coins = offer["cost"].asLong()});
            // This second purchase goes through for the category "item" and is refused for the
            // others, which have to wait.
            EXPECT_EQ(refuses(path, claim), section["category"].asText() != "item");
        }
    }
    // Reads the list afresh at each call, as available_at changes with purchases and time. The
    // Json is returned by value, so it outlives the answer it came from.
    const auto waitOf = [&] {
        return get("/shop/shop-item-list").data[0]["items"][2]["available_at"];
    };
    EXPECT_NE(waitOf().asText(), "");
    skipHours(24);
    // Taking away exactly what the wallet holds leaves no coins, so the purchase fails for want of
    // money after its wait has ended.
    server->grant(email, {.coins = -wallet().coins});
    EXPECT_TRUE(refuses(path, {{"shop_id", sections[0]["items"][2]["_id"]}}));
    EXPECT_EQ(waitOf().asText(), "") << "a refused purchase starts no wait";
}

TEST_F(Store, CoinPurchasesFollowThePriceListAndAreListed) {
    const std::string path = "/transaction/purchase-item";
    // The game sends the price along, and the server must not take its word for it: 5 keys for 1
    // coin are refused, while 50000 is the listed price.
    const auto keys = [](const char* price) {
        return Members{{"type", "item"}, {"powerup", "key"}, {"quantity", "5"}, {"amount", price}};
    };
    const Members bundle = {{"type", "bundle"},     {"quantity_coins", "00"},
                            {"quantity_key", "10"}, {"quantity_shild", "10"},
                            {"amount", "150000"},   {"is_in_app", "false"}};
    EXPECT_TRUE(refuses(path, keys("1")));
    // The same record is accepted below once 150000 coins are granted, so here it fails only
    // because the wallet is short.
    EXPECT_TRUE(refuses(path, bundle));
    EXPECT_EQ(gainFrom(path, keys("50000")), Goods(-50000, 5, 0, 0));
    server->grant(email, {.coins = 150000});
    EXPECT_EQ(gainFrom(path, bundle), Goods(-150000, 10, 10, 0));

    const Members ada = {{"id", userId}};
    // The newest purchase comes first, and what was spent is listed as a negative amount.
    EXPECT_EQ(post("/user/purchase/in-app", ada).data[0]["amount"].asLong(), -150000);
    signIn("bob@example.org");
    // Bob sends Ada's id but gets his own list: the signed-in player counts, not the id in the
    // record.
    EXPECT_EQ(post("/user/purchase/in-app", ada).data.size(), 1) << "only Bob's welcome gift";
}

TEST_F(Store, AGiftCardIsChargedOnceAndKept) {
    const std::string path = "/giftCard/claim-giftCard-new";
    const auto page = [&](int number) {
        return post("/giftCard/giftCard-list-new",
                    {{"page", number}, {"limit", 10}})["giftCardList"];
    };
    EXPECT_TRUE(refuses(path, {{"giftCard_id", page(2)[0]["_id"]}})) << "too dear";
    const Json card = page(1)[0];
    const Goods before = wallet();
    const Answer bought = post(path, {{"giftCard_id", card["_id"]}});
    EXPECT_EQ(before.coins - wallet().coins, card["giftCard_cost"].asLong());
    EXPECT_THAT(bought["code"].asText(), testing::StartsWith("SAMPLE-"));
    EXPECT_TRUE(refuses(path, {{"giftCard_id", card["_id"]}}));
    // After a restart the code can only come from the database, so the card's history is shown to
    // be stored.
    restart();
    const Json history = get("/giftCard/giftCard-history").data;
    ASSERT_EQ(history.size(), 1);
    EXPECT_EQ(history[0]["code"], bought["code"]);
    EXPECT_TRUE(download(history[0]["giftCard_image"].asText()).ok());
}

TEST_F(Store, EveryPictureThatAListNamesIsServed) {
    // A set, since entries may share a picture, which then needs only one download.
    std::set<std::string> addresses;
    const auto collect = [&](const char* path, const char* list, const char* member) {
        const Answer answer = post(path, {{"page", 1}, {"limit", 100}, {"type", "global"}});
        EXPECT_GT(answer[list].size(), 10) << path;
        for (const Json& each : answer[list].items())
            addresses.insert(each[member].asText());
    };
    collect("/giftCard/giftCard-list-new", "giftCardList", "giftCard_image");
    collect("/winnerWall/winner-list", "winnerList", "prizeImage");
    collect("/leaderboard/fetch", "leaderboardData", "profilePic");
    // The body is checked for the signature that opens a PNG file, so an error page in place of a
    // picture fails.
    for (const std::string& address : addresses)
        EXPECT_THAT(download(address).body, testing::StartsWith("\x89PNG")) << address;
}

/// Each of these claims pays once in its period, and a repeat is refused as the game expects. The
/// next day it pays again, and what the server keeps of it besides the ledger does not grow.
TEST_F(Store, AClaimPaysOnceInItsPeriodAndItsMemoryDoesNotGrow) {
    server->grant(email, {.coins = 1'000'000});
    struct Claim {
        const char* path;
        Members record;
        const char* refusal;
    };
    // The tables named here are left out of the count, because they rightly gain rows with
    // payments, runs and cards.
    const auto memory = [&] { return rowsInDatabase({"ledger", "runs", "gift_cards"}); };
    std::int64_t kept = 0;
    // The clock moves in the loop's step, so the three rounds are played at 0, 24 and 48 hours.
    for (int day = 0; day < 3; ++day, skipHours(24)) {
        submitRun({{"speed", "10"}});
        const Json calendar = get("/reward/Dailyreward-list").data;
        // Built anew each day, since the daily reward to claim moves on: claimDay counts from 1,
        // the list from 0.
        const Claim claims[] = {
            {"/reward/claim-dailyReward",
             {{"rewardId", calendar["rewardList"][calendar["claimDay"].asInt() - 1]["_id"]}},
             "You have already collected today's reward."},
            {"/reward/claim-spinReward",
             {{"reward_id", "slice-coins"}},
             "You have already claimed this reward."},
            {kWatchAd, {{"add_id", "wall-coins"}}, "You have already claimed this reward."},
            {"/mission/claim-missions",
             {{"mission_id", "mission-run"}},
             "You have already claimed this reward."},
            {"/giftCard/claim-giftCard-new",
             {{"giftCard_id", "card-mokabo"}},
             "You already got this card today. Come back tomorrow!"},
        };
        for (const auto& [path, record, refusal] : claims) {
            EXPECT_EQ(post(path, record).code, 200) << path;
            const Goods paid = wallet();
            const Answer again = post(path, record);
            EXPECT_TRUE(again.isRefusal()) << path;
            EXPECT_EQ(again.message, refusal);
            EXPECT_EQ(wallet(), paid) << path;
        }
        // The first day sets the measure after each claim has been made and repeated once. Later
        // days must reuse or replace those rows; a row added for each claim would show from the
        // second day.
        if (day == 0)
            kept = memory();
        EXPECT_EQ(memory(), kept) << "on day " << day;
    }
}

// Repeats that arrive together, as from a game that sent again before it heard the answer: a spin,
// a run's record and its doubling, each with one id.
TEST_F(Store, ClaimsSentAtOnceArePaidOnce) {
    // Starts all sixteen transfers before it waits for any, so that they overlap at the server.
    // The record is encrypted once, which makes the requests identical. Their answers are not
    // looked at, as the wallet tells how many were paid.
    const auto sendAtOnce = [&](const char* path, const Json& body) {
        const std::string secret = cipher.encrypt(body.dump());
        std::vector<std::unique_ptr<engine::HttpTransfer>> claims(16);
        for (auto& claim : claims)
            claim =
                http.start({server->address() + path,
                            "POST",
                            {{"Authorization", "Bearer " + token}},
                            Json::object({{"encryptedData", engine::toBase64(secret)}}).dump()});
        for (const auto& claim : claims)
            http.finish(*claim);
    };
    const auto run = [](const char* bonus, const char* id) {
        return Json::object({{"environment", "City"},
                             {"isEvent", "0"},
                             {"collectedCoins", "40"},
                             {"doubleBonus", bonus},
                             {"recordId", id}});
    };
    const Json slice = post("/reward/spin-reward-list")["newRewardList"][0];
    struct Claim {
        const char* path = nullptr;
        Json body;
        Goods gain;
    };
    const Claim claims[] = {
        {"/reward/claim-spinReward", Json::object({{"reward_id", slice["_id"]}}),
         sumOf({&slice, 1}, "reward_type")},
        {"/game/submitScore", run("none", "the-run"), {.coins = 40}},
        {"/game/submitScore", run("score_&_coins", "its-doubling"), {.coins = 40}},
    };
    for (const auto& [path, body, gain] : claims) {
        // Taken anew for each claim, so gains do not mix: the run paid sixteen times would add 640
        // coins, paid once it adds 40.
        const Goods before = wallet();
        sendAtOnce(path, body);
        EXPECT_EQ(wallet() - before, gain) << path;
    }
}

// A claim sent again after its answer was lost is turned down in a way that the game can tell from
// any other refusal.
TEST_F(Store, AClaimSentAgainIsRefusedAsAlreadyDone) {
    const Json calendar = get("/reward/Dailyreward-list").data;
    const Json slice = post("/reward/spin-reward-list")["newRewardList"][0];
    const Json offer = get("/advertisement/fetch").data[0];
    const std::int64_t latest = Contest::latestNumber(server->services());
    // The score is entered straight into a contest four before the latest, so that a prize is
    // there to claim without a run or a change of the clock.
    server->services().transact([&] {
        Services& services = server->services();
        Contest(services, latest - 4).enterScore(services.accounts.withEmail(email).value(), 100);
    });
    const std::pair<const char*, Members> claims[] = {
        {"/reward/claim-dailyReward", {{"rewardId", calendar["rewardList"][0]["_id"]}}},
        {"/reward/claim-spinReward", {{"reward_id", slice["_id"]}}},
        {"/reward/claim-scratchReward", {{"scratch_bundle_id", "scratch-free"}}},
        {"/transaction/purchase-shop-item", {{"shop_id", "free-coins"}}},
        {"/giftCard/claim-giftCard-new", {{"giftCard_id", "card-mokabo"}}},
        {kWatchAd, {{"add_id", offer["_id"]}, {"is_player_kill", "false"}}},
        {"/event/claim-event-prize", {{"event_id", fmt::format("contest-{}", latest - 4)}}},
        {"/event/event-unlock", {{"eventId", fmt::format("contest-{}", latest)}}},
        {"/user/referralEarn", {{"refer_code", "WELCOME"}}},
    };
    for (const auto& [path, record] : claims) {
        EXPECT_EQ(post(path, record).code, 200) << path;
        // The second, equal claim must carry already_done, which tells the game that the first one
        // went through.
        const Answer again = post(path, record);
        EXPECT_TRUE(again.isRefusal()) << path;
        EXPECT_TRUE(again["already_done"].asBool()) << path;
    }
    // An unknown id is refused too, but without already_done, since nothing was ever paid for it.
    const Answer unknownSlice = post("/reward/claim-spinReward", {{"reward_id", "no-such-slice"}});
    EXPECT_TRUE(unknownSlice.isRefusal());
    EXPECT_FALSE(unknownSlice["already_done"].asBool());
}

} // namespace
} // namespace server::test
