#include "server/areas/Contest.h"
#include "tests/game/shop/StoreFixture.h"

using server::Fault;

namespace {

/// A claim that moves the wallet, sent while its path does the work and then drops the answer.
struct Claim {
    const char* name;
    std::string_view path;
    std::string reach;          ///< The commands up to the claim's page.
    std::string press;          ///< Those that send the claim.
    std::string pageAfterwards; ///< A control that the page offers once the server has settled.
    std::string notOffered;     ///< One that it no longer offers; empty for a claim made again.
    std::string retry;          ///< Commands that try the claim again, if any,
    std::string shown;          ///< and a text that the page then shows.
    std::string toHeader;       ///< Commands that uncover the header, where the page hides it.
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

const std::string kShop = "signin; tap shop; wait 1";
const std::string kRewards = "signin; tap Rewards; wait 1";

const Claim kClaims[] = {
    {"DailyReward", "/reward/claim-dailyReward", kRewards + "; tap Daily; wait 1", "tap Collect",
     "Close", "Collect"},
    {"Spin", "/reward/claim-spinReward", kRewards + "; tap OpenWheel; wait 1", "tap Spin", "adBtn",
     "Spin", "", "Next spin available in", "tap Close; wait 0.5"},
    {"Scratch", "/reward/claim-scratchReward", kRewards + "; tap OpenFreeCard; wait 1",
     "drag 100 680 440 500", "OpenWheel", "OpenFreeCard"},
    {"FreeReward", "/transaction/purchase-shop-item", kShop, "tap FreeClaim", "home", "", "",
     "Available in: 03:59:"},
    {"BonusChest", "/transaction/purchase-shop-item", kShop, "tap BonusClaim; watchad", "home",
     "BonusClaim"},
    {"SpecialOffer", "/transaction/purchase-shop-item", kShop, "tap SpecialClaim; watchad", "home",
     "", "", "Available in: 05:59:"},
    {"FreeHotDeal", "/transaction/purchase-shop-item", kShop, "tap freeBtn", "home", "freeBtn"},
    {"HotDealForAnAd", "/transaction/purchase-shop-item", kShop, "tap adBtn; watchad", "home",
     "adBtn"},
    {"HotDealForCoins", "/transaction/purchase-shop-item", kShop, "tap coinBtn", "home", "coinBtn"},
    {"ShopItem", "/transaction/purchase-shop-item", kShop, "tap BuyItem1", "BuyItem1", ""},
    {"CoinPurchase", "/transaction/purchase-item", kShop, "tap 30000", "home", ""},
    {"GiftCard", "/giftCard/claim-giftCard-new",
     "signin; tap winnerWall; wait 1; tap GiftCardsTab; wait 1; press 400 400; watchad; wait 1; "
     "press 400 400; wait 0.5",
     "tap Yes", "BuyCard", ""},
    {"ContestPrize", "/event/claim-event-prize", "signin; tap shop; wait 1",
     "tap home; until popups EventResultPopup 5; tap ClaimPrize", "Close", "ClaimPrize"},
    {"ContestBonus", "/event/event-unlock", "signin; tap evnt; wait 1", "tap adBtn; watchad",
     "home", "adBtn"},
    {"AdWallOffer", "/advertisement/watch-advertisement", "signin; tap AdWall; wait 1",
     "tap MaxAdsShow_0; watchad", "MaxAdsShow_1", "", "tap MaxAdsShow_0; wait 0.5",
     "Ad Reward already claimed"},
    {"ReferralWelcome", "/user/referralEarn", "",
     "until screen LoginScreenScreen; tap GoogleButton; wait 1; tap emailField; "
     "type player@example.com; tap ContinueButton; until screen VerifyAgeScreen; tap okBtn",
     "Close", ""},
};

class LostAnswer : public StoreFixture, public testing::WithParamInterface<Claim> {
protected:
    /// A contest that the player entered has ended, and its prize waits.
    void enterAnEndedContest() {
        server::Services& services = driver().server().services();
        services.transact([&] {
            const auto account = services.accounts.withEmail(kPlayer).value();
            const std::int64_t ended = server::Contest::latestNumber(services) - 4;
            server::Contest(services, ended).enterScore(account, 100);
        });
    }

    /// Runs frames until the game has sent the claim.
    void awaitClaim(std::string_view path) {
        constexpr int kMostWaits = 100;
        for (int wait = 0; wait < kMostWaits; ++wait)
            if (requestsTo(path) > 0)
                return;
            else
                play("wait 0.1");
        FAIL() << "the claim was never sent";
    }

    /// Every header that the game has shown is written from these totals at once.
    void expectWalletToBeHeld() {
        const server::Goods held = wallet();
        EXPECT_EQ(Modules::totalCoin, held.coins);
        EXPECT_EQ(Modules::totalKey, held.keys);
        EXPECT_EQ(Modules::totalShields, held.shields);
        EXPECT_EQ(Modules::totalBlaster, held.blasters);
    }
};

TEST_P(LostAnswer, TheHeaderAndThePageShowWhatTheServerHoldsWithinTwoSeconds) {
    const Claim& claim = GetParam();
    if (claim.path == "/user/referralEarn")
        options.referrer = "WELCOME";
    play(claim.reach);
    if (claim.path == "/event/claim-event-prize")
        enterAnEndedContest();
    const server::Goods before = claim.reach.empty() ? server::Goods{} : wallet();
    driver().server().setFault(claim.path, Fault::CutShort);
    play("requests; " + claim.press);
    awaitClaim(claim.path);
    play("wait 2");
    if (!claim.reach.empty())
        EXPECT_NE(wallet(), before) << "the server did the work";
    expectWalletToBeHeld();
    EXPECT_TRUE(shows("did not hear back from the server"));

    driver().server().setFault(claim.path, Fault::None);
    play("tap OK; wait 1");
    EXPECT_THAT(state()["popups"].dump(), testing::Not(testing::HasSubstr("GlobalErrorPopup")));
    EXPECT_TRUE(canPress(claim.pageAfterwards));
    if (!claim.notOffered.empty())
        EXPECT_FALSE(canPress(claim.notOffered));
    if (!claim.shown.empty()) {
        play(claim.retry);
        EXPECT_TRUE(shows(claim.shown));
    }
    play(claim.toHeader);
    EXPECT_TRUE(shows(Modules::FormatString(double(wallet().coins))));
}

// The wallet read that settles the claim loses its answer too: the header still shows the old
// totals, so the player is not told that they are the server's, and the popup still closes.
TEST_F(LostAnswer, ASettleWhoseWalletReadIsLostSaysNothingOfTheWallet) {
    const Claim& daily = kClaims[0];
    play(daily.reach);
    driver().server().setFault(daily.path, Fault::CutShort);
    driver().server().setFault("/user/auto-login", Fault::CutShort);
    play(daily.press);
    awaitClaim(daily.path);
    play("wait 2");
    EXPECT_FALSE(shows("did not hear back from the server"));
    EXPECT_TRUE(shows("Something went wrong"));

    driver().server().setFault("/user/auto-login", Fault::None);
    play("tap OK; wait 1");
    EXPECT_TRUE(canPress(daily.pageAfterwards));
    EXPECT_FALSE(canPress(daily.notOffered));
}

INSTANTIATE_TEST_SUITE_P(EachClaim, LostAnswer, testing::ValuesIn(kClaims),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
