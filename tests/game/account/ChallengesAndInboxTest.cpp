/*
 * Drives the signed-in game through its challenge page and its inbox with scripted taps, then
 * checks what the player sees, what the wallet holds and which requests went out. Both fixtures
 * read the hub's counters through one helper, and an empty string stands for a hidden counter.
 * Several tests switch a server fault on for one step and off for the next, so the order of those
 * calls decides which request is hit. The thread through them is that a lost or late reply must
 * not pass for an empty list, and that the player can try again.
 */
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Event/Challenges/Challenges_Screen.h"
#include "game/Scripts/Event/Inbox/NotificationScreen.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "tests/game/startup/StartUpFixture.h"

using server::Fault;
using testing::IsEmpty;
using testing::SizeIs;
using Trevanto::Screen::Challenges_Screen;

namespace {

class Challenges : public StartUpFixture {
protected:
    static size_t rowCount() {
        // Instance2 and its Content are dereferenced unchecked, so the script must have opened the
        // challenge page before this is called.
        return engine::RecyclingList::on(*Challenges_Screen::Instance2->Content).count();
    }
    static std::string badge() { return countOn(*HomeScreen::Instance->challengesAlertIcon); }

    // An inactive icon gives "" whatever its text says, so a stale number on a hidden badge is not
    // reported. An active one needs a Text below it, as the result is dereferenced at once.
    static std::string countOn(Object& badge) {
        return badge.isActive() ? badge.getBelow<Text>()->text : "";
    }
};

class Inbox : public Challenges {
protected:
    static std::string bell() { return countOn(*HomeScreen::Instance->notificationUnreadIcon); }
};

TEST_F(Challenges, ARunEarnsOneThatIsClaimedOnceAndListedOnTheProfile) {
    play("signin");
    EXPECT_EQ(badge(), "");
    play("launch City; wait 1; tap buttonPause; tap Quit; tap Leave; until scene Shell; signin");
    EXPECT_EQ(badge(), "2");
    // Taken before the failed claim, so that both later sums are measured from the same start.
    const auto coins = Modules::totalCoin;

    // Neither a lost claim nor a lost refresh may leave the page blocked.
    play("tap Challenges; wait 1");
    // With all paths down, both the claim and the refresh that follows it fail. The tap on OK then
    // needs an error popup to press, and the coins must not have moved.
    driver().server().setFault(server::Server::kEveryPath, Fault::HangUp);
    play("tap ClaimChallenge; wait 2.5; tap OK; wait 1");
    driver().server().setFault(server::Server::kEveryPath, Fault::None);
    EXPECT_EQ(Modules::totalCoin, coins);

    play("tap ClaimChallenge; wait 2.5");
    EXPECT_EQ(Modules::totalCoin, coins + 1000);
    EXPECT_FALSE(shows("Claim"));
    // The two claims pay 1000 and 300, hence 1300 over the start here and the two separate amounts
    // in the transactions below.
    play("tap Missions; wait 1; tap ClaimChallenge; wait 2.5");
    EXPECT_EQ(Modules::totalCoin, coins + 1300);
    EXPECT_TRUE(shows("Daily Jog"));

    play("tap Back; wait 1");
    EXPECT_EQ(badge(), "");
    play("tap Profile; wait 1; tap Transactions; wait 1");
    EXPECT_TRUE(shows("1000") && shows("300"));
    play("tap Back; wait 1; drag 270 500 270 900; wait 1");
    EXPECT_TRUE(shows("First Steps"));
    EXPECT_EQ(world().root().find("AchievementParent")->childCount(), 1);
}

TEST_F(Challenges, ScrollingLoadsEachPageOnce) {
    // The closing "requests" takes the first page's request off the log, so that the count below
    // covers the drags alone.
    play("signin; tap Challenges; wait 1; requests");
    EXPECT_EQ(rowCount(), 10u);
    // The first drag already brings the last page, 10 + 4 = 14 rows. The other three find nothing
    // more to load and must not send a second request.
    for (int drags = 0; drags < 4; ++drags)
        play("drag 270 100 270 700; wait 1.5");
    EXPECT_THAT(sentTo("/achievement/fetch-achievements"), SizeIs(1));
    EXPECT_EQ(rowCount(), 14u);
}

TEST_F(Challenges, AFurtherPageThatDidNotArriveIsAskedForAgain) {
    play("signin; tap Challenges; wait 1");
    // Set after the first page has arrived, so that the fault hits the further page and the ten
    // rows already there must survive it.
    driver().server().setFault("/achievement/fetch-achievements", Fault::HangUp);
    play("drag 270 100 270 700; wait 2.5; tap OK; wait 0.5");
    driver().server().setFault("/achievement/fetch-achievements", Fault::None);
    EXPECT_EQ(rowCount(), 10u);
    play("drag 270 100 270 700; wait 1.5");
    EXPECT_EQ(rowCount(), 14u);
}

TEST_F(Challenges, AReplyFromBeforeATabSwitchIsDropped) {
    // The replies are held back while the tabs change three times, then released together. Had an
    // older reply been added to the list there would be more than 10 rows, and had one replaced it
    // "Daily Jog" would be gone.
    play("signin; tap Challenges; wait 1; hold on");
    play("tap Missions; tap Achievements; tap Missions; hold off; wait 1");
    EXPECT_EQ(rowCount(), 10u);
    EXPECT_TRUE(shows("Daily Jog"));
}

TEST_F(Challenges, AListThatDidNotArriveIsNoEmptyList) {
    // The path is broken before sign-in, so the page has no earlier rows to fall back on when the
    // unreadable reply comes.
    driver().server().setFault("/achievement/fetch-achievements", Fault::Garbage);
    play("signin; tap Challenges; wait 1");
    EXPECT_TRUE(shows("Something went wrong"));
    EXPECT_FALSE(shows("No challenges right now"));
    driver().server().setFault("/achievement/fetch-achievements", Fault::None);
    // Going to the other tab and back asks for the list afresh, without a restart.
    play("tap OK; wait 0.5; tap Missions; tap Achievements; wait 1");
    EXPECT_EQ(rowCount(), 10u);
}

// Follows one count down: 3 at sign-in, 2 after one message is read, hidden once all are marked.
// Opening the same message twice sends one read request, so the server is not told again of a
// message already read.
TEST_F(Inbox, ReadingLowersTheBellOnceAMessage) {
    play("signin");
    EXPECT_EQ(bell(), "3");
    play("tap Inbox; wait 1; requests");
    EXPECT_TRUE(shows("We have put coins, keys and shields..."));
    play("tap ReadMore; wait 0.5");
    EXPECT_TRUE(shows("don't look back."));
    play("tap ReadLess; wait 0.5; tap ReadMore; wait 0.5");
    EXPECT_THAT(sentTo("/notification/read"), SizeIs(1));
    play("tap Back; wait 1");
    EXPECT_EQ(bell(), "2");
    // The fault hits the marking alone, so the press fails while the list itself still loads.
    driver().server().setFault("/notification/mark-all-read", Fault::HangUp);
    play("tap Inbox; wait 1; tap MarkAllRead; wait 1");
    EXPECT_TRUE(hasPopup("GlobalErrorPopup")) << "a press that changes nothing says why";
    driver().server().setFault("/notification/mark-all-read", Fault::None);
    play("tap OK; wait 0.5; tap MarkAllRead; wait 1; tap Back; wait 1");
    EXPECT_EQ(bell(), "");
}

TEST_F(Inbox, OneThatDidNotArriveIsNoEmptyOne) {
    play("signin; tap Inbox; wait 1");
    // Set after one good load, so there are messages to keep. Each failed fetch below must leave
    // them on the page, which "Come back every day" shows.
    driver().server().setFault("/notification/fetch", Fault::Garbage);
    play("tap Back; wait 1");
    EXPECT_FALSE(hasPopup("GlobalErrorPopup")) << "the hub reads the inbox by itself";
    play("tap Inbox; wait 1");
    EXPECT_TRUE(hasPopup("GlobalErrorPopup")) << "the page asks again, and tells";
    play("tap OK; wait 0.5; tap MarkAllRead; wait 1");
    EXPECT_TRUE(hasPopup("GlobalErrorPopup"));
    EXPECT_FALSE(shows("No messages yet."));
    EXPECT_TRUE(shows("Come back every day"));
    driver().server().setFault("/notification/fetch", Fault::None);
    // Back on the hub the inbox is fetched again, this time with success. "requests" then clears
    // the log, so a fetch sent by opening the page would be seen.
    play("tap OK; wait 0.5; tap Back; wait 1; requests; tap Inbox; wait 1");
    EXPECT_THAT(sentTo("/notification/fetch"), IsEmpty())
        << "only the hub asks, once it has the list";
}

TEST_F(Inbox, AnEmptyOneClearsTheBell) {
    play("signin; tap Inbox; wait 1");
    // A refused fetch counts as an empty inbox, unlike the unreadable reply in the test above,
    // which is an error and keeps the old messages.
    driver().server().setFault("/notification/fetch", Fault::Refuse);
    play("tap MarkAllRead; wait 1");
    EXPECT_EQ(bell(), "");
    EXPECT_TRUE(shows("No messages yet."));
}

} // namespace
