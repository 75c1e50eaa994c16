/*
 * Spins the prize wheel through its popup and checks that the slice at the pointer, the sentence
 * shown, the claim sent and the server's wallet all tell of the same win. The fixture signs in and
 * opens the wheel, and spinAndWinTheTopSlice plays one whole spin. Other tests answer the claim
 * with an unknown prize, refuse it, or hold its reply while the player moves about.
 */
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/SpinWheel/SpinWheelPopup.h"
#include "platform/PushMessaging.h"
#include "platform/Settings.h"
#include "tests/game/shop/StoreFixture.h"
#include "tests/support/SocketPeer.h"

namespace {

struct SpinWheel : StoreFixture {
    SpinWheel() { play("signin; tap Rewards; tap OpenWheel; wait 1"); }

    // The pointer stands at the top of the wheel, so the slice with the greatest y is the one it
    // points to.
    std::string amountUnderThePointer() {
        const auto height = [](const Ref<RewardSlot>& slice) {
            return slice->object().position().y;
        };
        return std::ranges::max(SpinWheelPopup::Instance->spinItems, {}, height)->amountText->text;
    }

    void spinAndWinTheTopSlice(bool isExtra) {
        const server::Goods before = wallet();
        play("tap Spin; wait 1");
        EXPECT_FALSE(canPress("Spin") || canPress("Close"));
        play("wait 4.5");
        const server::Goods won = wallet() - before;
        // A slice pays one kind of prize, so the sum is its amount whichever kind it is: two keys
        // give 0 + 2 + 0 + 0 = 2.
        const auto amount = won.coins + won.keys + won.shields + won.blasters;
        EXPECT_TRUE(shows(fmt::format("Yeah! You Won {} ", amount)));
        EXPECT_EQ(amountUnderThePointer(), Modules::FormatString(double(amount)));
        const auto claims = sentTo("/claim-spinReward");
        // Stops the helper before claims[0] is read from an empty list.
        ASSERT_EQ(claims.size(), 1u);
        EXPECT_EQ(claims[0]["is_ad_watched"].asBool(), isExtra);
        play("wait 1.5");
    }
};

TEST_F(SpinWheel, OneFreeSpinAndOneForAnAdInEachPeriod) {
    spinAndWinTheTopSlice(false);
    // Closing and reopening the popup must not lose the spin that the ad has earned.
    play("tap Extra spin; watchad; wait 0.5; tap Close; wait 0.5; tap OpenWheel; wait 1");
    spinAndWinTheTopSlice(true);
    EXPECT_FALSE(canPress("Spin") || canPress("adBtn"));
    EXPECT_TRUE(shows("Next spin available in"));

    play("skip 12; wait 4");
    // The sentTo in the last spin emptied the list, so this counts the fetches made since then.
    EXPECT_EQ(sentTo("/spin-reward-list").size(), 1u);
    EXPECT_TRUE(canPress("Spin"));
    play("tap Close; wait 0.5");
    expectHeaderAgrees();
}

TEST_F(SpinWheel, AWinOfAnUnknownKindLeavesTheSentenceAsItWas) {
    spinAndWinTheTopSlice(false);
    const std::string sentence = SpinWheelPopup::Instance->winText->text;
    engine::Json slices = engine::Json::array();
    for (int i = 0; i < 6; ++i)
        slices.push(engine::Json::object(
            {{"_id", fmt::format("gem{}", i)}, {"reward_type", "gem"}, {"quantity", 5}}));
    const engine::Json payload = engine::Json::object({{"newRewardList", slices}});
    const engine::Json envelope = engine::Json::object(
        {{"code", 200}, {"data", Trevanto::APIManager::EncryptAES(payload.dump())}});
    // Gives the same answer to every request, the list and the claim alike. The handler refers to
    // envelope, which must outlive it and is therefore declared first.
    const SocketPeer standIn([&](auto&) { return SocketPeer::reply(200, envelope.dump()); });
    service<platform::PushMessaging>().onMessage = {}; // Its polling would hold the line.
    settings().useServer(standIn.url());
    play("tap Close; wait 0.5; tap OpenWheel; wait 1; tap Spin; wait 4.5");
    EXPECT_TRUE(SpinWheelPopup::Instance->winPanel->isActive());
    EXPECT_EQ(SpinWheelPopup::Instance->winText->text, sentence);
    // Leads the game back to its own server before standIn is destroyed at the end of the scope.
    settings().useServer(driver().server().address());
}

TEST_F(SpinWheel, ARefusedClaimWinsNothingAndKeepsTheSpin) {
    const server::Goods before = wallet();
    driver().server().setFault("/reward/claim-spinReward", server::Fault::Refuse);
    play("tap Spin; wait 5.5");
    EXPECT_FALSE(shows("You Won"));
    play("tap OK; wait 0.5");
    EXPECT_TRUE(canPress("Spin") && canPress("Close"));
    EXPECT_TRUE(wallet() == before);
}

TEST_F(SpinWheel, ReopeningBeforeTheClaimIsAnsweredOffersNoSecondSpin) {
    play("tap Spin; hold on; wait 7; tap Close; tap OpenWheel; wait 1");
    EXPECT_FALSE(canPress("Spin"));
    // The reply to the claim arrives when the wheel is closed and another screen is open, and the
    // header must still take up the win.
    play("tap Close; tap Back; tap shop; hold off; wait 1");
    EXPECT_EQ(requestsTo("/claim-spinReward"), 1);
    expectHeaderAgrees();
}

} // namespace
