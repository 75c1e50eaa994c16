/*
 * Checks what ads pay, and what the game writes to its journals about ads, sharing, reminders and
 * first launches. An offer raises a flag and leaves two callbacks, and the outcomes they append
 * show in order which of them ran. The ad behaviour is switched in the settings between offers, so
 * each offer meets the behaviour set last before it. The other tests read the journal files in the
 * data directory, where the game leaves its records as JSON.
 */
#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/Generals/Player.h"
#include "game/UISystem/ViewController.h"
#include "platform/Settings.h"
#include "tests/game/GameTest.h"

using engine::Json;
using testing::ElementsAre, testing::HasSubstr;

namespace {

struct AdService : GameTest {
    // Appended to by the callbacks, so the order here is the order in which the offers were
    // settled.
    std::vector<std::string> outcomes;

    // The default page is looked up at each call, so the game must be running by then. The
    // callbacks keep their own copy of the name but point back to this fixture.
    void ask(bool& flag, const std::string& name, Component* page = AdManager::Instance.get()) {
        AdManager::offer(flag, 1, {page, [=, this] { outcomes.push_back(name + " paid"); }},
                         {page, [=, this] { outcomes.push_back(name + " unpaid"); }});
    }

    std::string journal(std::string_view name) const {
        return engine::readFile(options.dataDir / fmt::format("{}.jsonl", name));
    }
};

// Closing early, a failing ad and no ad at all must each report "unpaid" and be done with. Were
// one of the three offers left pending, the paid shop ad would add a second "paid" line.
TEST_F(AdService, AnAdThatDoesNotPayLeavesNothingForTheNextOne) {
    play("signin");
    ask(Modules::isSpinWheelAd, "early");
    play("tap CloseAd");
    settings().ads.behaviour = AdBehaviour::Fail;
    ask(Modules::isSpinWheelAd, "failed");
    settings().ads.behaviour = AdBehaviour::NoFill;
    ask(Modules::isSpinWheelAd, "missing");
    play("until popups NoAdsPopup; tap NoAdsOk");

    settings().ads.behaviour = AdBehaviour::Normal;
    play("wait 6; requests");
    ask(Modules::isShopItemAd, "shop");
    play("watchad; wait 1");
    EXPECT_THAT(outcomes,
                ElementsAre("early unpaid", "failed unpaid", "missing unpaid", "shop paid"));
    EXPECT_THAT(journal("analytics"), HasSubstr(R"({"location":"Shop Item Ad"})"));
}

// When the page that asked has been destroyed, its flag is still lowered but neither callback
// runs, so "gone" is missing from the outcomes. With two flags raised, one watched ad settles the
// spin and leaves the shop flag up for an ad of its own.
TEST_F(AdService, OneAdPaysTheFirstRaisedFlagWhosePageIsStillThere) {
    play("signin; requests");
    Object& gone = Object::create("gone");
    ask(Modules::IsDoubleTheCoins, "gone", &gone.add<Component>());
    gone.destroy();
    play("watchad");
    EXPECT_FALSE(Modules::IsDoubleTheCoins);

    ask(Modules::isSpinWheelAd, "spin");
    Modules::isShopItemAd = true;
    play("watchad");
    EXPECT_THAT(outcomes, ElementsAre("spin paid"));
    EXPECT_TRUE(Modules::isShopItemAd);
    EXPECT_THAT(play("requests").dump(), HasSubstr("/advertisement/watch-advertisement"));
}

TEST_F(AdService, AnOfferIdCannotTouchTheGamesOwnKeys) {
    play("signin");
    const std::string token = engine::preferences().getString("Token");
    // "Token", "Music" and "SaveScore" must read as unclaimed even after being set, while
    // "offer-1" is kept. The std::string makes the comparison one of contents, not of pointers.
    for (const char* id : {"Token", "Music", "SaveScore", "offer-1"}) {
        AdReports::setOfferClaimed(id, false);
        AdReports::setOfferClaimed(id, true);
        EXPECT_EQ(AdReports::isOfferClaimed(id), id == std::string("offer-1"));
    }
    EXPECT_EQ(engine::preferences().getString("Token"), token);
}

TEST_F(AdService, SharingTheLinkIsRecordedAndCancellingIsNot) {
    play("signin");
    navigator().ShowPopup(PopupName::SharePopup);
    play("tap ShareLink; tap CancelShare");
    // Checked before the second try, as the journal is read whole and a later entry would hide an
    // early one.
    EXPECT_THAT(journal("analytics"), Not(HasSubstr("Share Button Clicked")));
    play("tap ShareLink; wait 0.1");
    EXPECT_TRUE(shows("/download?referralCode=" + Modules::referCode));
    play("tap CopyLink");
    EXPECT_THAT(journal("analytics"), HasSubstr("Share Button Clicked"));
}

TEST_F(AdService, TheReminderFallsFourDaysAheadAtThatDaysTime) {
    driver(); // On a Monday at nine.
    const Json reminder = Json::parse(journal("notifications"));
    // From Monday 09:00, four days and nine and a half hours lead to Friday 18:30, which is 105.5
    // hours or 379800 seconds. Skipping 106 hours therefore passes the moment by half an hour.
    EXPECT_EQ(reminder["delay"].asInt(), (4 * 24 + 9) * 3600 + 1800);
    play("skip 106");
    EXPECT_TRUE(shows(reminder["text"].asText()));
}

TEST_F(AdService, LiveBuildRecordsAFirstLaunchAndARunInOrder) {
    // Written before the first play, because the game reads its settings when it starts.
    engine::writeFile(options.dataDir / "settings.json",
                      R"({"env": "Live", "config": [{"env": "Live", "baseURL": ""}]})");
    play("signin; launch City; wait 2; back; tap Quit; tap Leave; until scene Shell");
    const std::string lines = journal("attribution");
    std::vector<std::string> events;
    // The trim takes off the last line break, which would otherwise give an empty last piece that
    // is no JSON. ElementsAre below wants the full list in order, so an extra or repeated event
    // fails too.
    for (const std::string_view line : engine::split(engine::trim(lines), '\n'))
        events.push_back(Json::parse(line)["event"].asText());
    EXPECT_THAT(events, ElementsAre("FIRST_TIME_INSTALL", "USER_SESSION", "START_GOOGLE_LOGIN",
                                    "END_GOOGLE_LOGIN", "DAILY_REWARDS", "CITY_GAME_START",
                                    "CITY_GAME_COMPLETE", "USER_SESSION"));
    EXPECT_THAT(journal("analytics"), testing::ContainsRegex("First Open.*App Installed"));
}

} // namespace
