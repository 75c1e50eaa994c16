/*
 * Drives the server's account calls over HTTP and checks both the answers and what they leave
 * behind. Calls go out under the fixture's current token, so signing in switches the player that
 * later calls and wallet readings speak for. To see what was kept, changed or removed, the tests
 * sign in again or read the data back.
 */
#include "tests/server/ServerTest.h"

namespace server::test {
namespace {

class Account : public ServerTest {
protected:
    // The fixture's token picks the session. The answer carries a new token that is not adopted by
    // itself, so a test that wants it must assign it.
    Answer autoLogin() { return post("/user/auto-login", {{"firebase_id", ""}}); }

    Answer editProfile(const std::vector<engine::FormField>& fields) {
        engine::HttpRequest request{"/user/edit-profile", "Put"};
        request.setMultipartForm(fields);
        return send(request);
    }

    // The name and type say PNG whatever the bytes are, so a bad picture has to be refused for its
    // content.
    static engine::FormField image(std::string bytes) {
        return {"image", std::move(bytes), "pic.png", "image/png"};
    }

    std::string somePng() { return download(server->address() + "/pictures/avatars/fox.png").body; }
};

TEST_F(Account, VersionCheckFollowsTheSettingsAndIgnoresTheToken) {
    token = "stale";
    const auto check = [&] { return post("/system/system-settings", {{"version", "1.0"}}); };
    EXPECT_EQ(check().message, "No Update available...");
    EXPECT_FALSE(check()["underMaintainance"].asBool());
    server->setUpdate(Update::Optional);
    EXPECT_NE(check().message, "No Update available...");
    EXPECT_NE(check()["updateType"].asText(), "FORCE");
    server->setUpdate(Update::Forced);
    EXPECT_EQ(check()["updateType"].asText(), "FORCE");
    server->setMaintenance(true);
    // The forced update is still set here, so maintenance has to win over it.
    EXPECT_EQ(check().message, "No Update available...");
    EXPECT_TRUE(check()["underMaintainance"].asBool());
    EXPECT_EQ(post("/user/user-track", {{"language", "English"}}).code, 200);
}

TEST_F(Account, ANewPlayerNeedsAnAgeAndAKnownOneDoesNot) {
    const Members apple = {{"loginType", "apple"}, {"appleId", "001.2"}, {"email", ""}};
    EXPECT_FALSE(post("/user/login", apple)["alreadyRegistered"].asBool());
    EXPECT_TRUE(post("/user/register", apple).isRefusal());
    Members withAge = apple;
    withAge.emplace_back("age", "21");
    const Json user = post("/user/register", withAge)["users"];
    EXPECT_TRUE(user["powerups"]["shield"].isInteger());
    EXPECT_TRUE(post("/user/login", apple)["alreadyRegistered"].asBool());
    EXPECT_EQ(post("/user/register", apple)["users"]["_id"], user["_id"]);
    // The plain name is already held by the player at example.org, so a namesake gets a number.
    EXPECT_EQ(signIn("ada@elsewhere.org")["username"].asText(), "Ada2");
}

TEST_F(Account, TokensRotateSurviveARestartAndEndAtLogout) {
    const std::string first = token;
    server->grant(email, {.coins = 7});
    restart();
    const Answer answer = autoLogin();
    EXPECT_EQ(answer["user_profile"]["total_available_coins"].asLong(), wallet().coins);
    EXPECT_EQ(answer["powerups"]["shield"], Json(std::to_string(wallet().shields)));
    const std::string second = answer["tokens"][0]["token"].asText();
    EXPECT_NE(second, first);

    // The first token is sent 70 more times while the new ones are dropped. It has to keep working
    // until the logout, which ends it together with its successors.
    for (int lostReplies = 0; lostReplies < 70; ++lostReplies)
        ASSERT_EQ(autoLogin().code, 200);
    token = autoLogin()["tokens"][0]["token"].asText();
    EXPECT_EQ(post("/user/user-logout").code, 200);
    for (const std::string& revoked : {std::string(token), first, second, std::string()}) {
        token = revoked;
        EXPECT_EQ(autoLogin().status, 404);
        EXPECT_EQ(autoLogin().message, "Session expired");
    }
}

TEST_F(Account, AReferralPaysBothPlayersOnce) {
    const Json code = signIn("ada@example.org")["refer_code"];
    // These are Ada's goods, yet they are later subtracted from Bob's wallet, which works because
    // both players start with the same amounts.
    const Goods start = wallet();
    EXPECT_TRUE(refuses("/user/referralEarn", {{"refer_code", code}}));
    signIn("bob@example.org");
    EXPECT_TRUE(refuses("/user/referralEarn", {{"refer_code", "NOBODY"}}));
    const Answer answer = post("/user/referralEarn", {{"refer_code", code}});
    EXPECT_EQ(answer["referredUser"].asText(), "Ada");
    EXPECT_EQ(answer["rewards"].size(), 4);
    EXPECT_EQ(wallet() - start, sumOf(answer["rewards"].items(), "type"));
    EXPECT_GT(server->walletOf("ada@example.org").coins, start.coins);
    EXPECT_TRUE(refuses("/user/referralEarn", {{"refer_code", code}}));
}

TEST_F(Account, AnEditedProfileReachesTheBoardsAndKeepsItsSignIn) {
    const std::string name = "Robert'); DROP TABLE--";
    const Answer saved =
        editProfile({{"username", name}, {"email", "new@example.org"}, image(somePng())});
    ASSERT_EQ(saved.code, 200) << saved.message;
    EXPECT_THAT(download(saved["profilepic"].asText()).body, testing::StartsWith("\x89PNG"));
    submitRun({{"speed", "999999"}});
    const Json best = post("/leaderboard/fetch",
                           {{"type", "global"}, {"page", 1}, {"limit", 25}})["leaderboardData"][0];
    EXPECT_EQ(best["username"].asText(), name);
    EXPECT_EQ(best["profilePic"], saved["profilepic"]);
    // The old address still finds the renamed account, so editing the email does not move the
    // sign-in.
    EXPECT_EQ(signIn("ada@example.org")["username"].asText(), name);
}

TEST_F(Account, ABadEditChangesNothing) {
    signIn("bob@example.org");
    std::string enormous = somePng();
    // A PNG keeps its width in bytes 16 to 19, highest first, so 0x7F in byte 17 claims at least
    // 8,323,072 pixels in a small file.
    enormous[17] = 0x7F;
    // "ADA" differs from a taken name only in case. Where a valid "New" stands beside a bad field,
    // the edit must fail as a whole, since Bob's old name is read back at the end.
    const std::vector<std::vector<engine::FormField>> edits = {
        {{"username", "ADA"}},
        {{"username", "  "}},
        {{"username", "New"}, {"email", "nonsense"}},
        {{"username", "New"}, image("<svg/>")},
        {{"username", "New"}, image(somePng().substr(0, 200))},
        {{"username", "New"}, image(enormous)},
        {{"username", "New"}, image(somePng() + std::string(3 << 20, ' '))}};
    for (const auto& edit : edits)
        EXPECT_TRUE(editProfile(edit).isRefusal());
    EXPECT_EQ(autoLogin()["username"].asText(), "Bob");
}

TEST_F(Account, DeletionRemovesTheAccountAndAllItOwns) {
    const Goods start = wallet();
    // The run leaves a played game behind, so zero games after the next sign-in show that the same
    // address got a new account.
    submitRun({{"speed", "10"}, {"collectedCoins", "10"}});
    const std::string picture = editProfile({image(somePng())})["profilepic"].asText();
    EXPECT_EQ(post("/user/delete-account", {}, "DELETE").code, 200);
    EXPECT_EQ(autoLogin().message, "Session expired");
    EXPECT_EQ(download(picture).status, 404);
    EXPECT_EQ(signIn(email)["user_profile"]["total_games_played"].asInt(), 0);
    EXPECT_EQ(wallet(), start);
}

TEST_F(Account, TheInboxKeepsReadMarksForItsOwnerAlone) {
    const auto unread = [&] {
        const Json inbox = get("/notification/fetch").data;
        return std::ranges::count_if(inbox.items(),
                                     [](const Json& each) { return !each["is_viewed"].asBool(); });
    };
    const auto all = unread();
    const Json id = get("/notification/fetch").data[0]["notification_id"][0]["_id"];
    post("/notification/read", {{"id", id}});
    EXPECT_EQ(unread(), all - 1);
    signIn("bob@example.org");
    // Bob names an existing notification that is Ada's. Neither this nor his marking of all may
    // change her count.
    EXPECT_TRUE(post("/notification/read", {{"id", id}}).isRefusal());
    post("/notification/mark-all-read");
    EXPECT_EQ(unread(), 0);
    signIn("ada@example.org");
    EXPECT_EQ(unread(), all - 1);
}

} // namespace
} // namespace server::test
