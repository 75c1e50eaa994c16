/*
 * Gives the start-up tests their shared steps: collecting the log, reading sent requests, passing
 * the splash again and making the server fail. Both the reload and the fault helper empty the
 * request list before they act, so the counts that follow belong to one attempt. Helpers that put
 * another server in place point the settings back at the real one before that other server is
 * destroyed.
 */
#include "tests/game/startup/StartUpFixture.h"

#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Event/Inbox/NotificationManager.h"
#include "game/UISystem/PageNames.h"
#include "platform/PushMessaging.h"
#include "platform/Settings.h"
#include "tests/support/SocketPeer.h"
#include "tests/support/UntrustedPeer.h"

using namespace engine;
using namespace testing;
using server::Fault;

void StartUpFixture::SetUp() {
    driver();
    engine::Log::setEnabled(true); // The shell has just switched it off.
}

void StartUpFixture::TearDown() {
    // The listener appends to the same text under this mutex.
    const std::scoped_lock lock(logMutex_);
    for (const std::string& secret :
         {GameData::Token(), NotificationManager::GetFCMToken(), std::string("@example")})
        EXPECT_TRUE(secret.empty() || log_.find(secret) == log_.npos) << log_;
}

// Takes the whole list and drops the requests to other paths. Asking for two paths in a row
// therefore gives the second only what was sent after the first call.
std::vector<Json> StartUpFixture::sentTo(std::string_view path) {
    std::vector<Json> bodies;
    const Json answer = play("requests");
    for (const Json& request : answer["requests"].items())
        if (request["path"].asText() == path)
            bodies.push_back(request["body"]);
    return bodies;
}

void StartUpFixture::reloadShell() {
    play("requests");
    world().loadScene(kShellScene);
    driver().runFrames();
    engine::Log::setEnabled(true);
}

bool StartUpFixture::hasPopup(std::string_view name) {
    const Json popups = state()["popups"];
    return std::ranges::count(popups.items(), Json(name)) > 0;
}

Json StartUpFixture::playAnswered(std::string_view commands, const std::string& payload,
                                  const std::function<void()>& first) {
    const Json envelope =
        Json::object({{"code", 200}, {"data", Trevanto::APIManager::EncryptAES(payload)}});
    const SocketPeer standIn([&](auto&) { return SocketPeer::reply(200, envelope.dump()); });
    service<platform::PushMessaging>().onMessage = {}; // Its polling would hold the line.
    settings().useServer(standIn.url());
    if (first)
        first();
    const Json answer = play(commands);
    settings().useServer(driver().server().address());
    return answer;
}

// The error popup must already be open when this is called, since each round starts by tapping OK.
void StartUpFixture::expectAPopupAtEveryFault(std::string_view path, std::string_view attempt) {
    server::Server& server = driver().server();
    const std::string token = GameData::Token();
    const auto expectAPopup = [&](std::string_view trouble) {
        // "requests" comes before the tap because closing the popup may itself send the request
        // that is counted. Emptying the list later would lose it.
        play(fmt::format("requests; tap OK; wait 1; {}; wait 1", attempt));
        EXPECT_TRUE(hasPopup("GlobalErrorPopup")) << trouble;
        EXPECT_THAT(sentTo(path), SizeIs(1)) << trouble;
        EXPECT_EQ(GameData::Token(), token) << trouble;
    };
    for (const Fault fault : valuesOf<Fault>()) {
        // A reply that has lost, changed or repeated some members may still be a sound one.
        if (fault == Fault::None || fault == Fault::WrongTypes || fault == Fault::MissingMembers ||
            fault == Fault::LongLists)
            continue;
        server.setFault(path, fault);
        expectAPopup(nameOf(fault));
    }
    // The fault is removed first, so that the certificate is the only thing wrong in the last
    // round. A request must be counted there too, although the server behind this path does not
    // receive it.
    server.setFault(path, Fault::None);

    const UntrustedPeer impostor;
    settings().useServer(impostor.url());
    expectAPopup("a bad certificate");
    settings().useServer(server.address());
}
