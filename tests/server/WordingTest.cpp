/*
 * Checks that the server answers in the language a player has reported, with phrases.json as the
 * measure. ownTexts() collects texts from the lists in a fixed order, so the text at a given place
 * in one language can be compared with the English one at the same place, which is also its key in
 * the phrases. The tests switch the language through /user/user-track and read everything again.
 * Dates must stay as they are, and messages in the inbox must follow the reader's present
 * language.
 */
#include "engine/core/Files.h"
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

/// The server's own texts, in the order in which the game is given them.
class Wording : public ServerTest {
protected:
    Wording() {
        const auto file = settings.catalogueFolder / "phrases.json";
        phrases = Json::parse(engine::readFile(file));
    }

    // The order of these requests is part of the result: two readings are compared place by place,
    // so they have to yield the same entries in the same order.
    std::vector<std::string> ownTexts() {
        std::vector<std::string> texts;
        const auto take = [&](const Json& list, std::initializer_list<const char*> members) {
            for (const Json& each : list.items())
                for (const char* member : members)
                    texts.push_back(each[member].asText());
        };
        for (const char* status : {"active", "upcoming", "completed"})
            take(post("/event/event-list", {{"event_status", status}}).data,
                 {"title", "description", "mega_prize"});
        // One large page, so that the lists are not cut at a smaller one.
        const Members all = {{"page", 1}, {"limit", 100}};
        take(post("/achievement/fetch-achievements", all)["achievementList"],
             {"title", "description"});
        take(post("/mission/fetch-missions", all)["missionList"], {"title", "description"});
        take(post("/giftCard/giftCard-list-new", all)["giftCardList"], {"giftCard_subTitle"});
        take(post("/winnerWall/winner-list", all)["winnerList"],
             {"country", "eventName", "description"});
        // Kept in a variable, because the loop walks its items and they must outlive the answer.
        // Each entry holds its message in a list of its own.
        const Json inbox = get("/notification/fetch").data;
        for (const Json& message : inbox.items())
            take(message["notification_id"], {"title", "message"});
        take(whatsNew(), {"title", "description"});
        texts.push_back(post("/notification/read", {{"id", 999999}}).message);
        return texts;
    }

    /// The one list that travels in the clear.
    Json whatsNew() {
        // Sent by hand and read as plain JSON, so the token has to be added here.
        engine::HttpRequest request{server->address() + "/whatsnew/whatsnew-list"};
        request.headers.push_back({"Authorization", "Bearer " + token});
        return Json::parse(http.fetch(request).body)["data"];
    }

    std::string contestEnd() {
        return post("/event/event-list", {{"event_status", "active"}})
            .data[0]["utc_end_time"]
            .asText();
    }

    Json phrases;
};

TEST_F(Wording, EachOfTheTenLanguagesThatTheGameReportsIsSpokenBack) {
    const std::vector<std::string> english = ownTexts();
    const std::string end = contestEnd();
    // Without this, empty lists would make the comparisons below pass with nothing compared.
    ASSERT_GT(english.size(), 100u);
    for (const char* language : {"Spanish", "French", "German", "Japanese", "Chinese", "Portuguese",
                                 "Italian", "Indonesian", "Russian", "English"}) {
        // English comes last, which also shows that a player can return to it after the other
        // nine.
        post("/user/user-track", {{"language", language}});
        const std::vector<std::string> texts = ownTexts();
        // Stops the test on a difference, as the loop uses one index for both lists.
        ASSERT_EQ(texts.size(), english.size()) << language;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Looked up by language and then by the English text. Without a phrase the server is
            // expected to fall back to English, which alone would hide a missing translation; the
            // second check therefore allows a gap for English only.
            const Json& own = phrases[language][english[i]];
            EXPECT_EQ(texts[i], own.isNull() ? english[i] : own.asText()) << language;
            EXPECT_TRUE(!own.isNull() || std::string_view(language) == "English")
                << english[i] << " has no " << language;
        }
        EXPECT_EQ(contestEnd(), end) << "dates are no words";
    }
}

TEST_F(Wording, AnUnknownLanguageOrAPlayerWhoNeverSaidGetsEnglish) {
    const std::vector<std::string> english = ownTexts();
    post("/user/user-track", {{"language", "Klingon"}});
    EXPECT_EQ(ownTexts(), english);
    // Ada's choice must not reach Bob, who has reported no language: it belongs to the player, not
    // to the server.
    post("/user/user-track", {{"language", "German"}});
    signIn("bob@example.org");
    EXPECT_EQ(ownTexts(), english);
}

// A message is written in the language of its day, but read in that of the reading.
TEST_F(Wording, TheInboxSpeaksTheLanguageOfEachReading) {
    const Json code = signIn("ada@example.org")["refer_code"];
    // Read before German is set, so the title is still in English and can serve as a key to the
    // phrases below.
    const Json contest = post("/event/event-list", {{"event_status", "active"}}).data[0];
    post("/user/user-track", {{"language", "German"}});
    post("/event/event-unlock", {{"eventId", contest["_id"]}});
    submitRun({{"isEvent", "1"}, {"eventId", contest["_id"]}, {"speed", "999999"}});
    // The contest has to end before its prize can be claimed. That message and the one for Bob's
    // use of the code both arise while Ada's language is German.
    skipHours(24);
    post("/event/claim-event-prize", {{"event_id", contest["_id"]}});
    signIn("bob@example.org");
    post("/user/referralEarn", {{"refer_code", code}});

    signIn("ada@example.org");
    post("/user/user-track", {{"language", "French"}});
    std::vector<std::pair<std::string, std::string>> messages;
    const Json inbox = get("/notification/fetch").data;
    for (const Json& each : inbox.items()) {
        const Json& message = each["notification_id"].items().front();
        // Title and text are kept as a pair, so that a right text under a wrong title does not
        // pass.
        messages.emplace_back(message["title"].asText(), message["message"].asText());
    }
    const Json& french = phrases["French"];
    const auto says = [&](const char* title, std::string text) {
        return testing::Contains(std::pair(french[title].asText(), std::move(text)));
    };
    EXPECT_THAT(messages,
                says("Referral", french["A friend joined with your code. Your reward is in your "
                                        "wallet!"]
                                     .asText()));
    // The translated phrase keeps its two places for the contest and the rank. It is known only
    // when the test runs, hence fmt::runtime, and the contest's title is translated before it goes
    // in, with 1 as the place.
    const std::string prize =
        french["You finished {} in place {}. Your prize is in your wallet!"].asText();
    EXPECT_THAT(messages,
                says("Contest", fmt::format(fmt::runtime(prize),
                                            french[contest["title"].asText()].asText(), 1)));
}

} // namespace
} // namespace server::test
