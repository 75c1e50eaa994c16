/*
 * Walks through the winner wall and its gift card shop: paging, switching tabs, sharing a winner,
 * and buying cards with coins and ads. The fixture signs in and opens the wall, and the tests
 * press cards by their place on the screen. Purchases are checked against the server's wallet as
 * well as the popups, some of them after the player has moved on.
 */
#include "game/Scripts/Shop/WinnerWall/Winnerwall.h"

#include "engine/render/Picture.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RecyclingList.h"
#include "platform/Browser.h"
#include "tests/game/shop/StoreFixture.h"

namespace {

struct WinnerWall : StoreFixture {
    WinnerWall() { play("signin; tap winnerWall; wait 1"); }

    void scrollToTheEnd() {
        for (int stroke = 0; stroke < 6; ++stroke)
            play("drag 270 150 270 650");
    }

    size_t winners() {
        return engine::RecyclingList::on(*Winnerwall::instance->storeWinnersTransform).count();
    }

    /// In the first row, the left card costs coins alone and the right one an ad as well.
    void pressBuy(bool isRightCard) { play(isRightCard ? "press 400 400" : "press 140 400"); }
};

TEST_F(WinnerWall, ScrollingFetchesEachPageOnce) {
    scrollToTheEnd();
    play("wait 2.5");
    // Reaches the end of the longer list. Only two requests may have been made in all, so page 2
    // is not asked for again.
    scrollToTheEnd();
    const auto asked = sentTo("/winner-list");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1]["page"].asInt(), 2);
    EXPECT_GT(winners(), 10u);
}

TEST_F(WinnerWall, AReplyForAnEarlierTabIsIgnored) {
    // The replies to all three taps are held back and arrive when the winners' tab is open. Ten
    // winners are one page, so a page added twice would show as 20, and the gift cards must not be
    // filled in at all.
    play("hold on; tap GiftCardsTab; tap WinnersTab; tap WinnersTab; hold off; wait 1");
    EXPECT_EQ(winners(), 10u);
    EXPECT_EQ(Winnerwall::instance->BuyGiftCardTransform->childCount(), 0);
}

TEST_F(WinnerWall, AWinnerIsSharedAsAPicture) {
    play("tap shareBtn; wait 2");
    const auto file = engine::cacheFolder() / "Trevanto_Winner_Information.png";
    EXPECT_EQ(engine::Picture::decode(engine::readFile(file)).size(), engine::Pixels(540, 960));
    play("tap CancelShare; tap GiftCardsTab; tap desclosure_BU; until popups DisclosurePopup");
}

TEST_F(WinnerWall, AGiftCardIsBoughtAfterItsAdAndFoundInTheHistory) {
    const server::Goods before = wallet();
    play("tap GiftCardsTab; wait 1");
    pressBuy(true);
    // An ad closed early earns nothing, so the next press has to offer an ad again. Only the press
    // after a watched ad leads to the question that Yes answers.
    play("tap CloseAd; wait 1");
    pressBuy(true);
    play("watchad; wait 1");
    pressBuy(true);
    play("tap Yes; until popups GiftCardDetailsPopup; wait 1");
    EXPECT_EQ(before.coins - wallet().coins, 15'000);
    EXPECT_TRUE(shows("SAMPLE-"));
    EXPECT_FALSE(canPress("Copy_pin"));
    play("tap Copy_code; tap Redeem; tap Close; wait 0.5");
    EXPECT_TRUE(service<platform::Browser>().lastOpened().ends_with("/redeem"));
    expectHeaderAgrees();

    play("tap saveCard_BU; wait 1; tap ViewCard; wait 1");
    EXPECT_TRUE(shows("Zuppo Pizza") && shows("SAMPLE-"));
    play("tap Close; wait 0.5; tap Back; wait 1");
    EXPECT_TRUE(canPress("BuyCard"));
}

TEST_F(WinnerWall, TooFewCoinsBuyNothing) {
    // A grant is added to the wallet, so this leaves exactly one coin: 5,000 + (1 - 5,000) = 1.
    driver().server().grant(kPlayer, {.coins = 1 - wallet().coins});
    play("tap GiftCardsTab; wait 1");
    pressBuy(false);
    play("tap Yes; until popups GlobalErrorPopup");
    EXPECT_FALSE(shows("SAMPLE-"));
    EXPECT_EQ(wallet().coins, 1);
}

TEST_F(WinnerWall, ACardOfTwoAdsReachesAPlayerWhoHasGoneOnToTheShop) {
    const std::string pressThirdCard = "press 140 112; ";
    play("tap GiftCardsTab; wait 1");
    for (int ad = 0; ad < 2; ++ad)
        play(pressThirdCard + "watchad; wait 1");
    // After two ads the third press opens the purchase. The player is in the shop before the reply
    // arrives, and the last tap closes the popup that follows them there.
    expectGain(pressThirdCard + "hold on; tap Yes; tap shop; hold off; wait 1; tap Close; wait 0.5",
               {.coins = -20'000});
    play("tap MyGiftCards; wait 1; tap ViewCard; wait 1");
    EXPECT_TRUE(shows("Pixlo Arcade") && shows("SAMPLE-"));
}

} // namespace
