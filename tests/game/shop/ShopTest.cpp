/*
 * Plays scripted taps on the shop page and compares the wallet that the server holds with the
 * totals in the header and with the requests that were sent. Each test starts signed in with the
 * shop already open. Most steps go through expectGain, which reads the wallet on both sides of the
 * commands, so a test states only the difference. Counting requests also empties the log, so a
 * count covers what was sent since the one before.
 */
#include "engine/core/Strings.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/Scripts/Shop/Store/shopScreen.h"
#include "tests/game/shop/StoreFixture.h"

using server::Fault;
using testing::AnyOfArray, testing::Each;

namespace {

constexpr std::string_view kClaimPath = "/transaction/purchase-shop-item";
const std::string kCollect = "; wait 1.5; tap claimBtn; wait 1.5";
const std::string kDismiss = "; wait 0.6; tap PurchaseOk";

struct ShopTest : StoreFixture {
    void SetUp() override { play("signin; tap shop; wait 1"); }
};

TEST_F(ShopTest, RewardsArePaidAndComeBackAfterTheirCooldown) {
    expectGain("tap FreeClaim" + kCollect, {.coins = 500});
    EXPECT_TRUE(shows("Available in: 03:59:"));
    expectGain("tap BonusClaim; watchad" + kCollect, {5000, 3, 3, 1});
    expectGain("tap SpecialClaim; watchad" + kCollect, {.coins = 7500});
    expectGain("skip 8; wait 1.1; tap BonusClaim; watchad" + kCollect, {5000, 3, 3, 1});
}

TEST_F(ShopTest, APanelShowsTheAmountsAsTheirTileShowsThem) {
    const std::pair<Ref<Object> shopScreen::*, std::string> tiles[] = {
        {&shopScreen::freeRewardsContent, "tap FreeClaim"},
        {&shopScreen::bonusDealsContent, "tap BonusClaim; watchad"},
        {&shopScreen::specialOffersContent, "tap SpecialClaim; watchad"}};
    for (const auto& [content, press] : tiles) {
        // Read before the press, because a claimed tile may show its cooldown instead.
        std::vector<std::string> onTile;
        for (const Ref<Text>& text : ((*shopScreen::Instance).*content)->getAllBelow<Text>())
            onTile.push_back(text->text);
        play(press + "; wait 1.5");
        const std::vector<std::string> onPanel = amountsOn(*shopScreen::Instance->claimRewardPanel);
        // Each is satisfied by an empty list, so a panel without amounts has to fail here.
        EXPECT_FALSE(onPanel.empty()) << press;
        EXPECT_THAT(onPanel, Each(AnyOfArray(onTile))) << press;
        play("tap claimBtn; wait 1.5");
    }
}

TEST_F(ShopTest, OnlyTheHubsOwnShopButtonReportsTheVisit) {
    const auto visits = [&] {
        const std::string journal = engine::readFile(options.dataDir / "analytics.jsonl");
        return std::ranges::count_if(engine::split(journal, '\n'), [](std::string_view line) {
            constexpr auto kNone = std::string_view::npos;
            return line.find("Shop Opened") != kNone && line.find("HomeScreen") != kNone;
        });
    };
    // The one visit so far is the tap in SetUp. Coming back from the leaderboard adds none.
    EXPECT_EQ(visits(), 1);
    play("tap leaderboard; wait 1; tap shop; wait 1");
    EXPECT_EQ(visits(), 1);
    play("tap home; wait 1; tap shop; wait 1");
    EXPECT_EQ(visits(), 2);
}

TEST_F(ShopTest, EachHotDealIsClaimedOnce) {
    for (const std::string press : {"tap freeBtn", "tap adBtn; watchad", "tap coinBtn"}) {
        const server::Goods before = wallet();
        play(press + "; wait 3.6; tap taptoContinue");
        // The count starts afresh in each round, so it stays 1 for the second and third deal too.
        EXPECT_EQ(requestsTo(kClaimPath), 1) << press;
        EXPECT_NE(wallet(), before) << press;
        expectHeaderAgrees();
    }
}

TEST_F(ShopTest, EachPressIsOnePurchaseAndTooFewCoinsChargeNothing) {
    expectGain("tap 260000; wait 0.5; tap OK; wait 0.5", {});
    // The purchases below cost 325,000 coins together, so the player must still own at least
    // 25,000 besides this grant.
    driver().server().grant(kPlayer, {.coins = 300'000});
    // Replies are held back, so the second press lands while the first purchase is pending, and
    // 20,000 coins are charged once.
    expectGain("hold on; tap BuyItem1; tap BuyItem1; hold off" + kDismiss, {-20'000, 2});
    expectGain("tap BuyItem2" + kDismiss, {-25'000, 2, 0, 2});
    expectGain("tap 100000" + kDismiss, {-100'000, 10});
    expectGain("tap 30000" + kDismiss, {-30'000, 0, 5});
    expectGain("tap 150000" + kDismiss, {-150'000, 10, 10});
}

TEST_F(ShopTest, AFailedClaimRevealsNothingAndLeavesItsButton) {
    for (const Fault fault : {Fault::Refuse, Fault::HangUp}) {
        driver().server().setFault(kClaimPath, fault);
        for (const std::string button : {"freeBtn", "coinBtn", "FreeClaim"})
            expectGain("tap " + button + "; wait 0.5; tap OK; wait 0.5", {});
    }
    // Two faults times three buttons: a button that vanished after the first fault would leave
    // fewer than six.
    EXPECT_EQ(requestsTo(kClaimPath), 6);
}

TEST_F(ShopTest, LeavingBeforeTheReplyPaysOnceAndDoesNotCallThePlayerBack) {
    play("hold on; tap coinBtn; tap home; wait 0.5; hold off; wait 1");
    EXPECT_EQ(requestsTo(kClaimPath), 1);
    EXPECT_EQ(state()["screen"].asText(), "HomeScreenScreen");
    expectHeaderAgrees();
}

} // namespace
