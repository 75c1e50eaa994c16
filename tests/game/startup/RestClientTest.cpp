/*
 * Checks what the client puts on the wire and how it treats each kind of reply. The fixture
 * replaces the usual server with a bare socket that returns whatever answer holds at that moment.
 * A test sets the answer, starts a request, runs frames until the reply is in, and then looks at
 * the raw bytes, the popups, the wallet totals or the pictures. Payloads travel encrypted inside a
 * JSON envelope, which the helpers build with the client's own encryption.
 */
#include "engine/core/Strings.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/Screen.h"
#include "game/UISystem/Utilities/RemotePicture.h"
#include "game/UISystem/ViewController.h"
#include "platform/Settings.h"
#include "tests/game/GameTest.h"
#include "tests/support/SocketPeer.h"

#include <set>

using namespace Trevanto;
using namespace testing;

namespace {

/// The game at its login screen, with a bare socket for a server.
struct RestClientTest : GameTest {
    // The login screen is reached with the usual server; only then is the socket put in its place.
    // The token is a fixed one, so that signature can spell out the header and a test can tell
    // whether a reply replaced it.
    RestClientTest() {
        play("until screen LoginScreenScreen");
        settings().useServer(peer.url());
        GameData::SetToken("T0K");
    }

    /// The bytes of the last request, after those in flight have been answered.
    std::string sent() {
        // Needs at least one request to have reached the peer, as back on an empty list is
        // undefined.
        driver().runFrames();
        return peer.requests().back();
    }
    /// Runs frames until nothing is in flight, the decoding of pictures included.
    void settle() {
        // Frames run once before the first check, so that work only just queued gets its chance to
        // start.
        do
            driver().runFrames();
        while (engine::network().pendingCount() > 0);
    }
    OnReply note(const std::string& what) {
        // The text is copied, because the callback runs after note has returned. It is appended,
        // so two calls would show as okok.
        return {&api(), [=, this](const std::string&) { called += what; }};
    }
    void answerWithPayload(std::string_view payload, int code = 200) {
        // The HTTP status stays 200 whatever the code is: a code of 400 refuses inside the
        // envelope, not on the level of HTTP.
        answer = SocketPeer::reply(200, fmt::format(R"({{"code":{},"data":"{}"}})", code,
                                                    APIManager::EncryptAES(payload)));
    }

    // Declared before peer, whose handler reads it: members are destroyed in reverse order, so it
    // outlives the peer.
    std::string answer = SocketPeer::reply(200, "{}");
    SocketPeer peer{[this](const std::string&) { return answer; }};
    std::string called;
};

std::string signature() {
    return "Authorization: Bearer T0K\r\nuser-agent: Android\r\nappKey: " + settings().appKey +
           "\r\n";
}

// Fixes the request line, the run of headers from the content type to the app key, and the end;
// headers elsewhere are free. With an empty body the request must end at the blank line.
auto isJsonRequest(const std::string& line, const std::string& body) {
    return AllOf(StartsWith(line + " HTTP/1.1\r\n"),
                 HasSubstr("\r\nContent-Type: application/json\r\n" + signature()),
                 EndsWith("\r\n\r\n" + body));
}

// Comparing with a second encryption works only because the same text gives the same bytes each
// time.
std::string envelopeOf(std::string_view json) {
    return fmt::format(R"({{"encryptedData":"{}"}})", APIManager::EncryptAES(json));
}

// The coins exceed 32 bits, the power-ups are numbers written as text, and of the two tokens the
// first is the one to keep.
constexpr std::string_view kWallet =
    R"({"user_profile":{"total_available_coins":5000000000,"total_available_keys":7},)"
    R"("powerups":{"shield":"12","blaster":"3"},"tokens":[{"token":"NEW"},{"token":"OLD"}]})";

} // namespace

TEST_F(RestClientTest, EachKindOfRequestHasItsBytes) {
    // Members that were not set are still sent, as empty texts.
    api().AutoLogin({.firebase_id = "push"}, {}, {});
    EXPECT_THAT(
        sent(),
        isJsonRequest(
            "POST /user/auto-login",
            envelopeOf(
                R"({"loginType":"","deviceId":"","age":"","googleId":"","email":"","appleId":"",)"
                R"("firebase_id":"push","deviceDetails":{"deviceName":"","deviceModel":"",)"
                R"("operatingSystem":"","deviceType":""}})")));

    api().GetLeaderboardData({LeaderbaordType::monthly}, {}, {});
    EXPECT_THAT(sent(), EndsWith(envelopeOf(R"({"type":"monthly","page":1,"limit":25})")));

    api().StoreEventPauseSocre({"7", "spring", "120"}, {}, {});
    EXPECT_THAT(sent(),
                isJsonRequest("POST /game/save-pauseScore",
                              envelopeOf(R"({"id":"7","eventId":"spring","score":"120"})")));

    // Unescaped, the ampersand would end the search parameter after the a.
    api().GetSearchList("a&b", {}, {});
    EXPECT_THAT(sent(), isJsonRequest("GET /game/get-userList?search=a%26b", ""));

    // Even without data a DELETE carries an envelope, around an encrypted empty text, whereas the
    // GET above has no body at all.
    api().DeleteAccount({}, {});
    EXPECT_THAT(sent(), isJsonRequest("DELETE /user/delete-account", envelopeOf("")));

    api().EditProfile({.email = "a@b", .username = "Ada"}, "PNG", {}, {});
    const std::string upload = sent();
    // The boundary is read from the request itself, from behind the 9 characters of its label up
    // to the next space, and then replaced by B so that the body can be compared as a fixed text.
    const std::string boundary(engine::words(upload.substr(upload.find("boundary=") + 9)).at(0));
    EXPECT_THAT(upload, AllOf(StartsWith("Put /user/edit-profile HTTP/1.1\r\n"),
                              HasSubstr(signature() + "Content-Type: multipart/form-data;")));
    // The match begins at the blank line after the headers, so nothing may come before the
    // username part.
    EXPECT_THAT(
        engine::replaceAll(upload, boundary, "B"),
        EndsWith("\r\n\r\n--B\r\nContent-Disposition: form-data; name=\"username\"\r\n\r\nAda"
                 "\r\n--B\r\nContent-Disposition: form-data; name=\"email\"\r\n\r\na@b"
                 "\r\n--B\r\nContent-Disposition: form-data; name=\"image\"; "
                 "filename=\"pic.png\"\r\nContent-Type: image/png\r\n\r\nPNG\r\n--B--\r\n"));
}

TEST_F(RestClientTest, EachKindOfRequestReactsToItsOwnReplies) {
    using Send = void (APIManager::*)(OnReply, OnReply);
    // One method for each kind of request, all with the same signature, so that a single loop can
    // send them.
    constexpr Send kPost = &APIManager::GetSpinData, kGet = &APIManager::GameHistory,
                   kDelete = &APIManager::DeleteAccount;
    constexpr const char* kError = "GlobalErrorPopup";
    // Each row holds the request, the HTTP status, the body, the expected popup and the expected
    // callback. A POST raises the popup for a bad code and ignores the status member, while a GET
    // does the reverse; in both the ok callback still runs. A reply that is no JSON is silent for
    // the POST but not for the DELETE.
    const std::tuple<Send, int, const char*, const char*, const char*> cases[] = {
        {kPost, 200, R"({"code":400,"message":"No"})", kError, "ok"},
        {kPost, 200, R"({"code":"404"})", kError, "ok"},
        {kPost, 200, R"({"status":3})", "", "ok"},
        {kGet, 200, R"({"code":400})", "", "ok"},
        {kGet, 200, R"({"status":"3"})", kError, "ok"},
        {kPost, 404, R"({"message":"Session expired","status":"failure"})", "SessionExpirePopup",
         "failed"},
        {kGet, 500, R"({"message":"Session expired","status":"failure"})", kError, "failed"},
        {kPost, 502, "<html>", "", "failed"},
        {kDelete, 502, "<html>", kError, "failed"}};
    for (const auto& [send, status, body, popup, callback] : cases) {
        answer = SocketPeer::reply(status, body);
        (api().*send)({}, {});
        // Sent without callbacks, the same reply must raise no popup.
        EXPECT_EQ(play("wait 0.1; state")["popups"].size(), 0u) << body;
        (api().*send)(note("ok"), note("failed"));
        // An empty name in the table stands for no popup, as the missing first entry reads as an
        // empty text.
        EXPECT_EQ(play("wait 0.1; state")["popups"][0].asText(), popup) << body;
        EXPECT_EQ(std::exchange(called, ""), callback) << body;
        navigator().HideAllPopups();
        // A popup still closing would be counted by the next case, which starts by expecting none.
        play("until popups none");
    }
}

TEST_F(RestClientTest, ABusyServerIsToldInOneOfFourTextsAndTheNapTakesTwoLines) {
    constexpr std::string_view kNap =
        "Hang on! We're sorting this out.\r\nServer is taking a quick nap. Back soon!";
    answer = SocketPeer::reply(503, R"({"status":"failure"})");
    std::set<std::string> told;
    // Which text comes next is not known, so requests repeat until all four have been seen and the
    // latest is the nap, which the checks below need on the screen. After 60 tries they fail
    // instead of looping on.
    for (int tries = 0; tries < 60 && (told.size() < 4 || GlobalErrorPopup::ErrorMsg != kNap);
         ++tries) {
        api().GetSpinData({}, note("failed"));
        play("wait 0.1");
        told.insert(GlobalErrorPopup::ErrorMsg);
    }
    EXPECT_EQ(told.size(), 4u);
    ASSERT_EQ(GlobalErrorPopup::ErrorMsg, kNap);
    EXPECT_EQ(GlobalErrorPopup::TitleMsg, "oops!");
    EXPECT_EQ(play("texts")["flawed"].dump(), "[]");
    // The return takes no room, and the line breaks there as at a bare line feed.
    const auto measure = [&] {
        // A return that was drawn would add a glyph, and one that broke the line by itself would
        // add a line.
        const auto& layout = world().root().getBelow<GlobalErrorPopup>()->ErrorTxt->layout();
        return std::pair(layout.lineCount, layout.glyphs.size());
    };
    const auto withReturn = measure();
    GlobalErrorPopup::Raise(engine::replaceAll(kNap, "\r\n", "\n"));
    play("wait 0.1");
    EXPECT_EQ(measure(), withReturn);
}

TEST_F(RestClientTest, OnlyASoundReplyRefreshesTheWallet) {
    const auto refresh = [&] {
        refreshWallet({&api(), [&](const auto&) { called += "ok"; }}, note("failed"));
        sent();
        return std::exchange(called, "");
    };
    // A value that no payload here contains, so that any write to the total shows.
    Modules::totalCoin = 1;
    const std::string noCoins =
        engine::replaceAll(kWallet, R"("total_available_coins":5000000000,)", "");
    const std::string flagged = engine::replaceAll(kWallet, "5000000000", "true");
    const std::string negative = engine::replaceAll(kWallet, "5000000000", "-7");
    const auto withToken = [](std::string_view token) {
        return engine::replaceAll(kWallet, R"("NEW")", token);
    };
    // These texts have to be kept in variables, as the table below holds only views of them.
    const std::string tokens[] = {withToken("-7"), withToken("1e300"), withToken("true"),
                                  withToken(R"("")")};
    // Each row is unsound in one respect. The first has a perfect payload under a refusing code,
    // and substr(9) cuts into the first member's name, which leaves no JSON.
    for (const auto& [payload, code] :
         {std::pair<std::string_view, int>(kWallet, 400),
          {noCoins, 200},
          {flagged, 200},
          {negative, 200},
          {tokens[0], 200},
          {tokens[1], 200},
          {tokens[2], 200},
          {tokens[3], 200},
          {"{}", 200},
          {"null", 200},
          {kWallet.substr(9), 200},
          {R"({"powerups":{"shield":"many"},"tokens":[{"token":"NEW"}]})", 200}}) {
        answerWithPayload(payload, code);
        EXPECT_EQ(refresh(), "failed") << payload;
        // Nothing may be taken over in part: the last row has a good token, but its unreadable
        // shield count must keep that from being stored too.
        EXPECT_EQ(Modules::totalCoin, 1);
        EXPECT_EQ(GameData::Token(), "T0K");
    }

    answerWithPayload(kWallet);
    EXPECT_EQ(refresh(), "ok");
    using namespace Modules;
    EXPECT_THAT((std::array{totalCoin, totalKey, TotalKeysWhileLogin, totalShields,
                            TotalShieldsWhileLogin, totalBlaster}),
                ElementsAre(5'000'000'000, 7, 7, 12, 12, 3));
    EXPECT_EQ(GameData::Token(), "NEW");

    refreshWallet();
    GameData::SetToken(""); // The player logs out before the reply.
    sent();
    // The reply brings the token NEW, and storing it would undo the logout.
    EXPECT_EQ(GameData::Token(), "");
}

TEST_F(RestClientTest, ARefreshOutlivesItsSceneButThePagesCallbackDoesNot) {
    answerWithPayload(kWallet);
    play("hold on");
    // The current view owns this callback. Loading the scene while the reply is held removes the
    // view and with it the callback, but the wallet and the token are still updated.
    refreshWallet({navigator().currentView.get(), [&](const auto&) { called += "page"; }});
    world().loadScene(kShellScene);
    play("wait 0.1; hold off");
    driver().runFrames();
    EXPECT_EQ(Modules::totalKey, 7);
    EXPECT_EQ(GameData::Token(), "NEW");
    EXPECT_EQ(called, "");
}

TEST_F(RestClientTest, AnImageShowsOnlyTheLastPictureAskedFor) {
    auto& image = Object::create("Picture").add<Image>();
    Object& placeholder = Object::create("Placeholder");
    const Asset<Sprite> plain = image.sprite;
    answer = SocketPeer::reply(200, engine::Picture({3, 2}).toPng());
    showPictureAt(peer.url("/late.png"), image, placeholder);
    // This newer call must win: the first picture arrives during settle and may not replace the
    // image's own sprite.
    showPictureAt("", image, placeholder); // The row was filled again meanwhile.
    settle();
    EXPECT_EQ(image.sprite, plain);
    EXPECT_TRUE(image.object().isActive());
    EXPECT_FALSE(placeholder.isActive());

    showPictureAt(peer.url("/late.png"), image, placeholder); // Now from the cache.
    // No frames have run since the call, so the sprite can only come from the cache.
    ASSERT_TRUE(image.sprite);
    showPictureAt("", image, placeholder);
    EXPECT_EQ(image.sprite, plain) << "an entry without a picture shows the image's own";
}

TEST_F(RestClientTest, APictureReplacesItsPlaceholderAndIsFetchedOnce) {
    auto& image = Object::create("Picture").add<Image>();
    Object& placeholder = Object::create("Placeholder");
    api().DownloadImage(peer.url("/a.png"), image, placeholder);
    // The session token must not go out with a request for a picture.
    EXPECT_THAT(sent(), Not(HasSubstr("Bearer")));
    settle();
    EXPECT_TRUE(placeholder.isActive()); // The reply was no picture.

    answer = SocketPeer::reply(200, engine::Picture({3, 2}).toPng());
    auto& sameInAnotherRow = Object::create("Picture").add<Image>();
    api().DownloadImage(peer.url("/a.png"), image, placeholder);
    api().DownloadImage(peer.url("/a.png"), sameInAnotherRow, {});
    // Read before any frame runs, when neither download has reached the peer. Two rows asking for
    // one address may then add a single request, and that it is sent at all shows that the earlier
    // failure was not kept as the picture.
    const size_t asked = peer.requests().size();
    settle();
    EXPECT_EQ(peer.requests().size(), asked + 1);
    EXPECT_FALSE(placeholder.isActive());
    EXPECT_EQ(sameInAnotherRow.sprite, image.sprite);

    // Cleared so that the check below proves a new assignment, again without running frames.
    image.sprite = nullptr;
    api().DownloadImage(peer.url("/a.png"), image, {});
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->size(), Vec2(3, 2));
}

TEST_F(RestClientTest, APayloadOfNullOrNothingIsUnreadable) {
    const auto replyWith = [](std::string_view payload) {
        return fmt::format(R"({{"code":200,"data":"{}"}})", APIManager::EncryptAES(payload));
    };
    // Both count as no payload, whether it is opened raw or as a list. An empty list is different:
    // it is a value, and opens as a list without entries.
    for (const char* payload : {"null", "{}"}) {
        EXPECT_FALSE(openPayload(replyWith(payload))) << payload;
        EXPECT_FALSE(openReply<std::vector<int>>(replyWith(payload))) << payload;
    }
    EXPECT_THAT(openReply<std::vector<int>>(replyWith("[]")), Optional(IsEmpty()));
    EXPECT_TRUE(isAccepted(replyWith("{}"))) << "a reply that carries nothing may still say yes";
}
