/*
 * Plays the scratch card page with taps and drags and compares what it shows with the server's
 * wallet and the requests sent. The fixture signs in and opens the page, and scratchAndCollect
 * takes one opened card from untouched to collected. The later tests make the server fail, or hold
 * the line, and check which buttons the page offers afterwards.
 */
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/Scripts/Shop/ScratchCards/RewardScreen.h"
#include "game/UISystem/ViewController.h"
#include "tests/game/shop/StoreFixture.h"

namespace {

struct ScratchCards : StoreFixture {
    ScratchCards() { play("signin; tap Rewards; wait 1"); }

    // Scratching clears the alpha of the picture itself. The coordinates are pixels of that
    // picture, not the places that press and drag take.
    bool isCoveredAt(int x, int y) {
        return RewardScreen::Instance->scratchImg->sprite->picture().at(x, y).a > 0;
    }

    void scratchAndCollect() {
        constexpr int kMiddleX = 440, kMiddleY = 480;
        const server::Goods before = wallet();
        play("wait 1");
        EXPECT_TRUE(isCoveredAt(kMiddleX, kMiddleY));
        // This touch lands on pixel 440, 480 of the picture, while 440, 240 lies far enough away
        // to stay covered.
        play("press 270 540; wait 1");
        EXPECT_FALSE(isCoveredAt(kMiddleX, kMiddleY));
        EXPECT_TRUE(isCoveredAt(kMiddleX, kMiddleY / 2));
        EXPECT_TRUE(wallet() == before) << "a touch is too little to win";

        // The claim goes out once enough is scratched, not when claimBtn is tapped. The wallet has
        // therefore already grown here, and its growth is the number of coins the card must show.
        play("drag 100 680 440 500; wait 1.5");
        EXPECT_TRUE(shows(fmt::format("{} Coins", wallet().coins - before.coins)));
        // Every card on offer here pays one of something.
        EXPECT_TRUE(shows("1 Key") || shows("1 Shield") || shows("1 Blaster"));
        // A text is also found by a part of it, so "1 Key" alone would be satisfied by "1 Keys".
        EXPECT_FALSE(shows("1 Keys") || shows("1 Shields") || shows("1 Blasters"));
        EXPECT_EQ(sentTo("/claim-scratchReward").size(), 1u);
        play("tap claimBtn; wait 1.5");
        expectHeaderAgrees();
    }
};

TEST_F(ScratchCards, TheFreeCardAndOneForAnAdAreScratchedInTurn) {
    play("tap OpenFreeCard");
    scratchAndCollect();
    EXPECT_FALSE(canPress("OpenFreeCard") || canPress("openCardBtn"));
    play("tap adBtn; watchad; wait 1; tap openCardBtn");
    scratchAndCollect();

    // The first command empties the list of requests, so that only fetches made after the skip are
    // counted.
    play("requests; skip 5; wait 4");
    EXPECT_EQ(sentTo("/scratch-reward-list").size(), 1u) << "two waits end, one fetch follows";
    EXPECT_TRUE(canPress("OpenFreeCard"));
}

TEST_F(ScratchCards, AfterAnOutageThePageFillsItselfWhenTheServerAnswersAgain) {
    play("tap Back; wait 1");
    driver().server().setFault(server::Server::kEveryPath, server::Fault::HangUp);
    navigator().ChangeScreen(ScreenName::RewardScreen);
    // The tap on OK closes the popup of the first failure. The ten seconds after it leave time for
    // further tries, which have to fail silently.
    play("wait 1; tap OK; wait 10");
    EXPECT_FALSE(canPress("OpenFreeCard"));
    EXPECT_TRUE(state()["popups"].items().empty()) << "the tries since raise no popup";
    driver().server().setFault(server::Server::kEveryPath, server::Fault::None);
    play("wait 4");
    EXPECT_TRUE(canPress("OpenFreeCard"));
    EXPECT_TRUE(canPress("adBtn"));
    play("requests; tap Back; wait 10");
    EXPECT_TRUE(sentTo("/scratch-reward-list").empty()) << "a page left asks no more";
}

TEST_F(ScratchCards, AFailedClaimClosesTheCardAndKeepsIt) {
    driver().server().setFault("/reward/claim-scratchReward", server::Fault::Garbage);
    play("tap OpenFreeCard; wait 1; drag 100 680 440 500; wait 1.5; tap OK; wait 0.5");
    EXPECT_FALSE(canPress("claimBtn"));
    EXPECT_TRUE(canPress("OpenFreeCard"));
}

TEST_F(ScratchCards, AListThatCannotBeReadIsAFailedListAndKeepsTheFreeCard) {
    driver().server().setFault("/reward/scratch-reward-list", server::Fault::BadCipher);
    navigator().ChangeScreen(ScreenName::RewardScreen); // As after a claim, which reloads it.
    play("wait 1; tap OK; wait 0.5");
    // An unreadable list must not pass for an empty one, which would tell the player that there
    // are no cards.
    EXPECT_FALSE(shows("No cards right now"));
    EXPECT_TRUE(canPress("OpenFreeCard"));
}

TEST_F(ScratchCards, LeavingBeforeTheRepliesPaysOnceAndDoesNotCallThePlayerBack) {
    const std::string scratch =
        "tap OpenFreeCard; wait 1; drag 100 680 440 500; wait 1.5; tap claimBtn; wait 1.5; ";
    const std::int64_t coins = wallet().coins;
    // Both rounds of scratching, the ad and the way back to the hub are played while the line is
    // held, so the replies find the page already left.
    play("hold on; " + scratch + scratch + "tap adBtn; watchad; wait 1; tap Back; hold off");
    play("wait 1; tap OK; wait 0.5");
    EXPECT_EQ(state()["screen"].asText(), "HomeScreenScreen");
    EXPECT_THAT(wallet().coins - coins, testing::AnyOf(500, 750, 1000));
    expectHeaderAgrees();
}

} // namespace
