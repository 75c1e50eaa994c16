/*
 * Drives the shop's ad wall through play scripts and checks the wallet, the screen and the
 * server's request counts. The wall tests start signed in with the wall open; the countdown's text
 * is tested without that fixture.
 */
#include "game/Scripts/Shop/AdWall/AdsChooseScreen.h"
#include "game/UISystem/Utilities/Countdown.h"
#include "tests/game/shop/StoreFixture.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

const std::string kCollect = "; wait 1; tap claimBtn; wait 1";

struct AdWallTest : StoreFixture {
    void SetUp() override { play("signin; tap AdWall; wait 1"); }
};

TEST_F(AdWallTest, TenAdsOpenTheWonderBoxLong) {
    // Offers 2 to 11 make ten cards, each claimed before the next is tapped.
    for (int offer = 2; offer < 12; ++offer)
        play(fmt::format("tap MaxAdsShow_{}; watchad{}", offer, kCollect));
    expectGain("tap OpenWonderBox" + kCollect, {25'000, 10, 10, 5});
    EXPECT_TRUE(shows("Next wonder box available in"));
}

TEST_F(AdWallTest, ACardIsClaimedOnlyWhenItsAdHasPaid) {
    constexpr std::string_view kClaimPath = "/advertisement/watch-advertisement";
    expectGain("tap MaxAdsShow_0; wait 0.5; tap CloseAd; wait 0.5", {});
    // The ad is watched but its claim is refused: nothing is paid, and the same card must still
    // work below.
    driver().server().setFault(kClaimPath, server::Fault::Refuse);
    expectGain("tap MaxAdsShow_0; watchad; wait 1; tap OK; wait 0.5", {});
    driver().server().setFault(kClaimPath, server::Fault::None);
    // Read by hand, since the panel's amount is checked between the ad and the claim.
    const server::Goods before = wallet();
    play("tap MaxAdsShow_0; watchad; wait 1");
    EXPECT_THAT(amountsOn(*AdsChooseScreen::Instance->claimRewardPanel), ElementsAre("750"));
    play("tap claimBtn; wait 1");
    EXPECT_EQ(wallet() - before, server::Goods{.coins = 750});
    expectHeaderAgrees();
    play("tap MaxAdsShow_0; wait 0.5");
    EXPECT_TRUE(shows("Ad Reward already claimed"));
}

TEST_F(AdWallTest, AWindowThatEndsRenewsTheWallWithoutAStorm) {
    constexpr std::string_view kListPath = "/advertisement/fetch";
    play("requests; skip 24; wait 5");
    EXPECT_EQ(requestsTo(kListPath), 1);

    const DateTime midnight = std::chrono::ceil<std::chrono::days>(Time::utcNow());
    // In hours, as skip takes them: at 18:00:00 UTC this is 5 h 59 min 56 s, about 5.9989.
    const std::chrono::duration<double, std::ratio<3600>> almost = midnight - 4s - Time::utcNow();
    play(fmt::format("skip {}; wait 1.5; requests; wait 6", almost.count()));
    EXPECT_EQ(requestsTo(kListPath), 2) << "one at the last second, and one after it";
}

TEST(Countdown, DropsWholeDays) {
    // 26 h leaves 2 once a day is dropped, and the 900 ms are cut, not rounded up.
    EXPECT_EQ(clockText(26h + 3min + 4s + 900ms), "02:03:04");
}

} // namespace
