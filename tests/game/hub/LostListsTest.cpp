/*
 * Checks that a list page reports a list that failed to arrive, and does not claim that there is
 * nothing to show. Each page is opened under two server faults and with two answers that hold no
 * list, and goes back to the hub after each.
 */
#include "game/Scripts/Localization/LocalizationManager.h"
#include "tests/game/startup/StartUpFixture.h"

namespace {

using server::Fault;

/// A list page, how a player reaches it from the hub, and what it says when the list is empty.
struct ListPage {
    std::string_view name;
    std::string_view path;
    std::string_view before;
    std::string_view open;
    std::string_view emptyKey;

    friend void PrintTo(const ListPage& page, std::ostream* out) { *out << page.name; }
};

const ListPage kPages[] = {
    {"Transactions", "/user/purchase/in-app", "tap Profile; wait 1", "tap Transactions; wait 1",
     "Profile/No transactions"},
    {"WhatsNew", "/whatsnew/whatsnew-list", "tap Profile; wait 1", "tap WhatsNew; wait 1",
     "WhatsNew/Empty"},
    {"Winners", "/winnerWall/winner-list", "", "tap winnerWall; wait 1", "WinnerWall/No winners"},
    {"GiftCards", "/giftCard/giftCard-list-new", "tap winnerWall; wait 1",
     "tap GiftCardsTab; wait 1", "GiftCard/None on offer"},
};

class HubLists : public StartUpFixture, public testing::WithParamInterface<ListPage> {
protected:
    /// After a list that did not arrive, the player is told so, and not that there is nothing.
    void expectToBeToldOfTheLoss(std::string_view trouble) {
        EXPECT_FALSE(shows(LocalizationManager::FindKeyEntry(GetParam().emptyKey))) << trouble;
        const bool isTold = hasPopup("GlobalErrorPopup");
        EXPECT_TRUE(isTold) << trouble;
        // Goes home even if the popup is missing, so that one failure does not spoil the rounds
        // after it.
        play(isTold ? "tap OK; wait 0.5; wanderhome" : "wanderhome");
    }
};

TEST_P(HubLists, AListLostOrEmptiedOnTheWayIsToldAsSuch) {
    const ListPage& page = GetParam();
    play("signin");
    for (const Fault fault : {Fault::HangUp, Fault::Garbage}) {
        play(page.before);
        // Set after `before`, so that only the list itself is lost, and cleared before the way
        // home.
        driver().server().setFault(page.path, fault);
        play(page.open);
        driver().server().setFault(page.path, Fault::None);
        expectToBeToldOfTheLoss(engine::nameOf(fault));
    }
    // Both are valid JSON but hold no list, so parsing alone does not reveal the loss.
    for (const char* payload : {"null", "{}"}) {
        play(page.before);
        playAnswered(page.open, payload);
        expectToBeToldOfTheLoss(payload);
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, HubLists, testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
