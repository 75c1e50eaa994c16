// A newcomer's tour: from an empty data folder, by taps, through every page and popup that a
// player can reach, with no error caught on the way. The newcomer came by a friend's link, and
// the world does its part between the taps: a rival who plays, a server that fails or closes, an
// ad that does not come, and a day that passes. Set TREVANTO_TOUR_SHOTS to a folder to keep a
// picture of each stop there, and TREVANTO_TOUR_SIZE (such as 450x1050) to take them at another
// shape.

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/OtherPage/Boxes/DeactiveMessageBox.h"
#include "game/UISystem/ViewController.h"
#include "platform/Settings.h"
#include "server/Server.h"
#include "server/core/Services.h"
#include "tests/game/GameTest.h"
#include "tests/support/MatchPlayer.h"

#include <cstdlib>
#include <set>

using engine::Json;

namespace {

/// Each line is a stop: its name, what the player does there, and a control that must then be
/// on the screen (by name or label), apart by "|". A run of stops begins and ends at the hub.
constexpr std::string_view kTour = R"(
splash        | wait 0.2                                                     |
login         | until screen LoginScreenScreen 10                            | GoogleButton
accountSheet  | tap GoogleButton                                             | ContinueButton
age           | tap emailField; type tour@example.org; tap ContinueButton    | okBtn
dailyReward   | tap okBtn                                                    | Collect
dailyTaken    | tap Collect                                                  | Close
hub           | tap Close                                                    | tapToPlayBtn
nextCard      | tap rightBtn                                                 | leftBtn
firstCard     | tap leftBtn                                                  | tapToPlayBtn

heroes        | tap Heroes                                                   | Hero2
exclusive     | tap ExclusiveTab                                             | Hero5
wardrobeAd    | tap StandardTab; tap adsOutfitBtn                            | CloseAd
wardrobe      | watchad                                                      | noAdsOutfitBtn
heroesDone    | tap Back                                                     | tapToPlayBtn

rewards       | tap Rewards                                                  | OpenWheel
wheel         | tap OpenWheel                                                | Spin
wheelTurned   | tap Spin; wait 8                                             | adBtn
rewardsBack   | tap Close                                                    | OpenFreeCard
scratchCard   | tap OpenFreeCard                                             | ScratchSurface(Clone)
scratched     | drag 150 400 400 500; drag 150 500 400 600; drag 150 600 400 400 | claimBtn
dailyTab      | tap claimBtn; wait 2; tap dailyReward_Toggle                 | Close
rewardsDone   | tap Close; tap Back                                          | tapToPlayBtn

adWall        | tap AdWall                                                   | MaxAdsShow_0
adWallAd      | tap MaxAdsShow_0                                             | CloseAd
adWallPaid    | watchad                                                      | claimBtn
adWallDone    | tap claimBtn; wait 2; tap Back                               | tapToPlayBtn

challenges    | tap Challenges                                               | Missions
missions      | tap Missions                                                 | Achievements
challengesDone| tap Back                                                     | tapToPlayBtn

inbox         | tap Inbox                                                    | ReadMore
inboxRead     | tap ReadMore                                                 | ReadLess
inboxAllRead  | tap MarkAllRead; tap Back                                    | tapToPlayBtn

settings      | tap Settings                                                 | LogOut
language      | tap Language                                                 | German
languageDone  | tap Back                                                     | LogOut
logoutAsk     | tap LogOut                                                   | ConfirmLogOut
logoutKept    | tap Close                                                    | DeleteAccount
deleteAsk     | tap DeleteAccount                                            | ConfirmDelete
settingsDone  | tap KeepAccount; tap Close                                   | tapToPlayBtn

share         | tap Share                                                    | ShareLink
shareSheet    | tap ShareLink                                                | CopyLink
shareDone     | tap CancelShare; tap Close                                   | tapToPlayBtn

versus        | tap Versus                                                   | QuickMatch
tables        | tap QuickMatch                                               | Join
matchmaking   | tap Join                                                     | Back
friendTables  | tap Back; wait 1; tap Versus; tap FriendlyMatch              | Join
findFriend    | tap Join                                                     | searchTab
findSearch    | tap searchTab                                                | Close
versusDone    | tap Close                                                    | tapToPlayBtn

profile       | tap Profile                                                  | SaveProfile
gallery       | tap ChangePicture                                            | Close
history       | tap Close; tap History                                       | Event
historyEvents | tap Event                                                    | Back
transactions  | tap Back; tap Transactions                                   | Back
whatsNew      | tap Back; tap WhatsNew                                       | Back
profileDone   | tap Back                                                     | tapToPlayBtn

coins         | tap AddCoins                                                 | MaxAdsShow_0
coinsDone     | tap Back                                                     | tapToPlayBtn

shop          | tap shop                                                     | freeBtn
mysteryBox    | tap freeBtn                                                  | taptoContinue
giftCardCode  | tap taptoContinue; tap MyGiftCards                           | Close

contests      | tap Close; tap evnt                                          | playBtn
contestGuide  | tap Guide                                                    | ReadMore
upcoming      | tap Close; tap UpcomingTab                                   | ActiveTab
finished      | tap FinishedTab                                              | leaderboardBtn
contestResult | tap leaderboardBtn                                           | Close
contestAd     | tap Close; tap ActiveTab; tap adBtn                          | CloseAd

ranks         | watchad; tap leaderboard                                     | MonthlyTab
monthly       | tap MonthlyTab                                               | GlobalTab
global        | tap GlobalTab                                                | WeeklyTab

winners       | tap winnerWall                                               | shareBtn
winnerShare   | tap shareBtn                                                 | SavePicture
giftCards     | tap CancelShare; tap GiftCardsTab                            | BuyCard
giftCardGuide | tap Information                                              | Close
giftCardBuy   | tap Close; tap 10K                                           | Yes
giftCardOwned | tap Yes                                                      | Redeem
disclosure    | tap Close; tap desclosure_BU                                 | OK
savedCards    | tap OK; tap saveCard_BU                                      | ViewCard
savedCard     | tap ViewCard                                                 | Redeem
winnersDone   | tap Close; tap Back; tap home                                | tapToPlayBtn

exitAsk       | back                                                         | ExitNo
exitKept      | tap ExitNo                                                   | tapToPlayBtn

loading       | tap tapToPlayBtn                                             |
runMenu       | until scene MainGame 60                                      | Play
runMissions   | tap Missions                                                 | buttonCancel
runChallenge  | tap Close; tap Challenge                                     | buttonCancel
topRun        | tap Close; tap TopRun                                        | World
topWorld      | tap World                                                    | GoHome
classicHeroes | tap GoHome; tap Hero                                         | tabSkis
boards        | tap tabSkis                                                  | Board.002
classicShop   | tap GoHome; tap Shop                                         | Upgrades
upgrades      | tap Upgrades                                                 | BuyJetpackLevel
freeBoards    | tap GoHome; tap FreeBoards                                   | ViewAd
freeKeys      | tap Close; tap FreeKeys                                      | ViewAd
rate          | tap Close; tap Rate                                          | RateNow
runShare      | tap Close; tap Share                                         | ShareNow
runSettings   | tap Close; tap Settings                                      | QuitGame
runLanguage   | tap Language                                                 | KR
languageShut  | tap Close                                                    | QuitGame
finder        | tap Close; tap Online                                        | Close
networkBox    | tap Close; tap Rooms                                         | CreateRoom
ranking       | tap RankingTab                                               | NetworkTab
roomBox       | tap NetworkTab; tap inputNameRoom; erase 24; type Tour; tap CreateRoom | Close
roomShut      | tap Close; wait 0.5                                          | CreateRoom
networkShut   | tap Close                                                    | Play
quitBox       | tap Home                                                     | Stay

running       | tap Stay; tap Play; autoplay 25                              | buttonPause
pause         | tap buttonPause                                              | Resume
countdown     | tap Resume                                                   |
revive        | autoplay 3                                                   | savemeBtn1
revived       | tap savemeBtn1                                               | buttonPause
giveUpAsk     | wait 1                                                       | GiveUp
highScore     | tap GiveUp                                                   | TapToContinue
result        | tap TapToContinue                                            | playAgainBtn
resultSettings| tap Settings                                                 | Close
resultShare   | tap Close; tap Share                                         | CopyLink
playAgain     | tap CancelShare; tap playAgainBtn                            | buttonPause
adOffer       | autoplay 185                                                 | AdOffer
inRunOffer    | tap AdOffer                                                  | TwoAdsButton
offerShut     | tap Close                                                    | buttonPause
quitAsk       | autoplay 3; tap buttonPause; tap Quit                        | Leave
home          | tap Leave                                                    | Claim
welcomed      | tap Claim                                                    | tapToPlayBtn
offline       | online off; wait 2                                           |
online        | online on                                                    | tapToPlayBtn

noAds         | ads NoFill; tap AdWall; tap MaxAdsShow_1                     | NoAdsOk
noAdsDone     | tap NoAdsOk; ads Normal; tap Back                            | tapToPlayBtn
trackRefused  | fault /asset/fetch-asset-bundle Refuse; tap tapToPlayBtn     | OK
trackDone     | tap OK; fault /asset/fetch-asset-bundle None                 | tapToPlayBtn

contestRun    | tap evnt; tap playBtn; until scene MainGame 60; tap Play; autoplay 5 | buttonPause
contestLeft   | tap buttonPause; tap Quit; tap Leave; until scene Shell 30   | tapToPlayBtn
contestOver   | skip 25; tap evnt; tap home                                  | ClaimPrize
contestPaid   | tap ClaimPrize; tap Close                                    | tapToPlayBtn

invitation    | rival challenges                                             | Accept
matchRace     | tap Accept; rival waits; rival readies                       | ExitMatch
matchWon      | rival leaves                                                 | homescreenCenter
matchDone     | tap homescreenCenter; until scene Shell 30                   | QuickMatch
aborted       | tap QuickMatch; tap Join; rival joins; rival waits; rival leaves | AbortHome
abortDone     | tap AbortHome; until scene Shell 30                          | tapToPlayBtn

expired       | expire; tap Rewards                                          | OK
signInAgain   | tap OK; tap GoogleButton; tap emailField; type tour@example.org; tap ContinueButton | tapToPlayBtn
fifthRun      | tap tapToPlayBtn; until scene MainGame 60; tap Home; tap Leave; until scene Shell 30 | Submit
rated         | tap Star4; tap Submit                                        | tapToPlayBtn

maintenance   | maintenance; tap Settings; tap LogOut; tap ConfirmLogOut     | OK
closed        | tap OK                                                       |
)";

// One row of the table. The commands are still one text, parted by ";", and an empty `expected`
// means that nothing is awaited, as for `loading`, where the next stop does the waiting.
struct Stop {
    std::string name, commands, expected;
};

// Copies the trimmed fields into strings of their own, in the order of the table. That order
// matters, since a stop starts from whatever the one before it left on the screen.
std::vector<Stop> stopsOf(std::string_view tour) {
    std::vector<Stop> stops;
    for (const std::string_view line : engine::split(tour, '\n')) {
        const auto fields = engine::split(line, '|');
        // Only a line that splits into exactly three fields becomes a stop. This passes over the
        // blank lines between the runs, and would pass over a row with a bar too many just as
        // quietly.
        if (fields.size() == 3)
            stops.push_back({std::string(engine::trim(fields[0])),
                             std::string(engine::trim(fields[1])),
                             std::string(engine::trim(fields[2]))});
    }
    return stops;
}

// Plays the table one stop at a time. visit hands each command to act, which sends it either to a
// member listed in kWorld or to the driver, and then awaits the stop's control. After that
// notePages records which pages exist and which are showing, and unseen compares the two sets at
// the end. The rival lives on its own connection, so the loops that let time pass also have to
// call its catchUp.
class Tour : public GameTest {
protected:
    // The options are filled in here, before the test body plays its first command, because they
    // describe the start of the game.
    Tour() {
        if (const char* size = std::getenv("TREVANTO_TOUR_SIZE"))
            options.size = sizeOf(size);
        options.referrer = "WELCOME";
    }

    // The try block spans the whole body, so an engine::Error from any command, the check of the
    // texts or the picture becomes a failure that names the stop.
    void visit(const Stop& stop, int number) try {
        for (const std::string_view command : engine::split(stop.commands, ';'))
            act(engine::trim(command));
        // The result is kept and not checked at once, so that a stop that fails still has its
        // pages noted and its picture taken. The check comes last.
        const bool arrived = stop.expected.empty() || awaits(stop.expected);
        // The texts are checked only when a page, popup or box appears for the first time, which
        // spares the many returns to the hub. The trace adds the stop's name to failures reported
        // from inside the check.
        if (notePages()) {
            SCOPED_TRACE(stop.name);
            expectTextsToFit();
        }
        // For the third stop and a folder called shots this plays "wait 0.6; shot
        // shots/003-accountSheet.png". The number is padded to three digits so that the files sort
        // in the order of the tour.
        if (const char* folder = std::getenv("TREVANTO_TOUR_SHOTS"))
            play(fmt::format("{} {}; shot {}/{:03}-{}.png", settling(), kSettle, folder, number,
                             stop.name));
        // The state and the controls are fetched only if the check fails, since the macro
        // evaluates its message only then. The macro leaves this method alone, not the test, which
        // looks for the failure itself.
        ASSERT_TRUE(arrived) << stop.name << " shows no " << stop.expected << "\n"
                             << state().dump() << "\n"
                             << play("controls").dump();
    } catch (const engine::Error& error) {
        FAIL() << "At " << stop.name << ": " << error.what();
    }

    /// The pages that the scenes have and no stop has shown.
    std::vector<std::string> unseen() const {
        std::vector<std::string> names;
        // set_difference needs both inputs sorted, which std::set provides, and its result is
        // sorted too. The list expected at the end of the tour has to be in that order, with
        // capitals before small letters: PurchasePopup, then bonusFirstBox.
        std::ranges::set_difference(pages_, seen_, std::back_inserter(names));
        return names;
    }

private:
    using Words = std::vector<std::string_view>;
    using Action = void (Tour::*)(const Words&);

    /// The world's part, or else the player's, by the driver.
    void act(std::string_view command) {
        const Words words = engine::words(command);
        // The first word decides: "ads NoFill" finds setAds, while "tap AdWall" finds nothing and
        // goes to the driver unchanged. The test for an empty command comes first because words[0]
        // would not exist then.
        const auto action = words.empty() ? kWorld.end() : kWorld.find(words[0]);
        if (action == kWorld.end())
            play(command);
        else
            (this->*action->second)(words);
    }

    // The setting lasts until another command changes it, which is why the table follows "ads
    // NoFill" with "ads Normal". A name that is not in the enumeration makes value() throw.
    void setAds(const Words& words) {
        settings().ads.behaviour = engine::enumNamed<AdBehaviour>(words.at(1)).value();
    }
    // Takes the path and then the name of the fault, as in "fault /asset/fetch-asset-bundle
    // Refuse". The fault stays on that path until the table sets it to None, as the next stop
    // does.
    void setFault(const Words& words) {
        driver().server().setFault(words.at(1),
                                   engine::enumNamed<server::Fault>(words.at(2)).value());
    }
    // Revokes the tokens on the server only. The game still holds its own and finds out at its
    // next request, so the table has to tap something afterwards, here Rewards, before the notice
    // can be awaited.
    void expireSessions(const Words&) {
        server::Services& services = driver().server().services();
        services.transact([&] { services.accounts.revokeTokens(Modules::userID); });
    }
    // No command opens the server again, so this can only stand in the last run of stops.
    void closeForMaintenance(const Words&) { driver().server().setMaintenance(true); }

    /// A second player, on the match service.
    void rival(const Words& words) {
        static const std::map<std::string_view, void (Tour::*)(), std::less<>> kDeeds = {
            {"challenges", &Tour::rivalChallenges},
            {"joins", &Tour::rivalJoins},
            {"waits", &Tour::rivalWaits},
            {"readies", &Tour::rivalReadies},
            {"leaves", &Tour::rivalLeaves}};
        // The account and the connection are made at the first rival command and kept for the rest
        // of the tour, so the friendly match and the aborted one have the same opponent. Until
        // then rival_ is empty and the waiting loops leave it alone.
        if (!rival_) {
            const Json account = registerPlayer("rival@example.org");
            rival_.emplace(driver().server().address(), account["token"].asText(),
                           account["users"]["_id"].asText());
        }
        (this->*kDeeds.at(words.at(1)))();
    }
    // Aimed at the player's own id, so the player must have signed in by then.
    void rivalChallenges() { rival_->challenge(Modules::userID); }
    void rivalJoins() { rival_->join(); }
    // What this leads to depends on when it comes. After "rival readies" the race is on and the
    // player wins it; straight after "rival waits" it has not begun, and the player gets the
    // notice with AbortHome.
    void rivalLeaves() { rival_->leave(); }
    /// Until both are told to load the track, and this player's is loaded.
    void rivalWaits() {
        // Both halves are needed: the message shows that the rival was told to load, and the scene
        // shows that the player's side has got there. Either can come first.
        runUntil([&] {
            return rival_->hasHeard("loadAssets") && state()["scene"].asText() == "MainGame";
        });
    }
    void rivalReadies() {
        rival_->ready();
        // Returns only when the service has announced the start, so that a following "rival
        // leaves" falls into a running match and not into its preparation.
        runUntil([&] { return rival_->hasHeard("gameStarted"); });
    }

    /// Runs frames, keeping the rival in step with the virtual clock.
    void runUntil(const std::function<bool()>& condition) {
        waitFor("the rival", [&] {
            // The game moves on by a quarter of a second of virtual time, then the rival catches
            // up, and only then is the condition tested, so it sees the messages that this step
            // brought.
            driver().runSeconds(kPoll);
            rival_->catchUp();
            return condition();
        });
    }

    // The commands that act on the world around the player. A new one needs an entry here and a
    // member that takes the words. Its name must not be one the driver knows, because this table
    // is asked first and would hide the driver's command.
    static inline const std::map<std::string_view, Action, std::less<>> kWorld = {
        {"ads", &Tour::setAds},
        {"fault", &Tour::setFault},
        {"expire", &Tour::expireSessions},
        {"maintenance", &Tour::closeForMaintenance},
        {"rival", &Tour::rival}};

    // In seconds of the game's clock, and split into steps of kPoll: 30 / 0.25 gives at most 120
    // looks for a control.
    static constexpr double kPatience = 30;
    static constexpr double kPoll = 0.25;
    /// Long enough for a page's animation to end, so that its picture is still.
    static constexpr double kSettle = 0.6;

    // Turns "450x1050" into a width of 450 and a height of 1050. Text without an "x" has no second
    // side and makes at(1) throw, as does a side that does not begin with a number in stoi.
    static engine::Pixels sizeOf(std::string_view text) {
        const auto sides = engine::split(text, 'x');
        return {std::stoi(std::string(sides.at(0))), std::stoi(std::string(sides.at(1)))};
    }

    /// A running hero is steered while the picture settles, so that the run goes on as without.
    std::string_view settling() {
        // The state is read once, so that scene and status belong to the same moment.
        const Json now = state();
        const bool running =
            now["scene"].asText() == "MainGame" && now["status"].asText() == "play";
        // Only the command's name is returned, and visit adds the duration. In a run this gives
        // "autoplay 0.6"; in a menu or during a pause it gives "wait 0.6".
        return running ? "autoplay" : "wait";
    }

    /// Whether a page or a box is seen for the first time.
    bool notePages() {
        // Done at each stop and not once at the start, because the shell and the run scene do not
        // have the same pages. The set ignores names it already holds.
        for (const auto& view : navigator().screens)
            pages_.insert(std::string(nameOf(view.screenName)));
        for (const auto& view : navigator().popups)
            pages_.insert(std::string(nameOf(view.popupName)));
        const Json now = state();
        // insert reports in `second` whether the name was new, so recording a page and asking
        // about it are one step.
        bool isNew = seen_.insert(now["screen"].asText()).second;
        for (const Json& popup : now["popups"].items())
            isNew |= seen_.insert(popup.asText()).second;
        // The single bar is deliberate. With "isNew || noteBoxes()" the boxes would go unrecorded
        // whenever a page or popup was new, and a box that was open just then could be missing
        // from seen_.
        return noteBoxes() | isNew;
    }

    /// The same for the run scene's classic boxes, which are no pages of the navigators.
    bool noteBoxes() {
        bool isNew = false;
        // The walk also meets boxes that are closed. Those go into pages_ alone, and that is how a
        // box that never opens ends up in unseen().
        engine::world().root().forEachInTree([&](Object& object) {
            if (!object.get<DeactiveMessageBox>())
                return;
            pages_.insert(object.name);
            // Asks whether the box is active in the scene, which takes its parents into account:
            // one that is switched on below a hidden parent has not been seen.
            if (object.isActiveInScene())
                isNew |= seen_.insert(object.name).second;
        });
        return isNew;
    }

    bool shown(const std::string& control) {
        // Held in a variable so that the answer outlives the walk over its items.
        const Json answer = play("controls");
        return std::ranges::any_of(answer["controls"].items(), [&](const Json& item) {
            // Both comparisons are exact, so the table has to spell a control in full, as in
            // "ScratchSurface(Clone)". A label is matched as it is shown, so one that changes with
            // the language fits only while that language is set.
            return item["name"].asText() == control || item["label"].asText() == control;
        });
    }

    /// Pages come with animations, and some wait for the server.
    bool awaits(const std::string& control) {
        // Looks before it waits, so a control that is already there costs no game time. Time
        // passes only through the "wait" below.
        for (int polls = 0; polls < kPatience / kPoll; ++polls) {
            if (shown(control))
                return true;
            play(fmt::format("wait {}", kPoll));
            // While the player waits for a page, the clock runs on for the rival too. Without this
            // call its connection would fall behind during a match, for example while ExitMatch or
            // AbortHome is awaited.
            if (rival_)
                rival_->catchUp();
        }
        return false;
    }

    // Names of all pages, popups and boxes met so far, open or not. seen_ holds those that were
    // really showing, and unseen() is the first set without the second.
    std::set<std::string> pages_;
    std::set<std::string> seen_;
    // Empty until the first rival command.
    std::optional<MatchPlayer> rival_;
};

// Plays the whole table as one test, because each stop builds on the account, the coins and the
// open page left by the earlier ones. The number starts at 1 and only serves the names of the
// pictures.
TEST_F(Tour, ReachesEveryPageByTapsFromAnEmptyFolder) {
    int number = 0;
    for (const Stop& stop : stopsOf(kTour)) {
        visit(stop, ++number);
        // Ends the tour at the first failing stop, since the later ones would then tap at the
        // wrong page. It also catches failures that do not end visit, such as a text that does not
        // fit.
        ASSERT_FALSE(HasFailure()) << "The tour ends at " << stop.name;
    }
    // The last stop taps OK on the maintenance notice and awaits no control, so this is where its
    // effect is checked.
    EXPECT_TRUE(engine::world().wantsToQuit()) << "the maintenance notice closes the game";
    // Nobody can sign in as a guest, to whom the first is shown, and nothing shows the second. Of
    // the run scene's boxes, nothing opens the first bonus, the missing keys or the classic pause
    // box, and the invitation waits for a reward that a new player has not earned.
    EXPECT_THAT(unseen(), testing::ElementsAre("CommingSoon", "PurchasePopup", "bonusFirstBox",
                                               "inviteFBBox", "mesNotEnoughKey", "mesPauseGame"));
}

} // namespace
