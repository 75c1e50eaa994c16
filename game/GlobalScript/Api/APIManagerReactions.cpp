/*
 * Chooses the popup or screen that follows a server reply, from the request's road and the codes
 * it came back with. saidIn pulls the code, status and message out of the reply's text for
 * reactToSuccess, while reactToFailure works on the HTTP response itself. In both, the first
 * matching branch wins, and a reply that matches none changes nothing on screen.
 */
#include "engine/core/Json.h"
#include "engine/net/HttpMessage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/ViewController.h"

using engine::Json;

namespace Trevanto {
namespace {

constexpr int kHttpNotFound = 404;
constexpr int kHttpInsufficientStorage = 507; ///< The server's disk, the device's for our own.
constexpr const char* kTitle = "oops!";
constexpr std::array kServerBusyTexts = {"Server/Glitch", "Server/Breather", "Server/Nap",
                                         "Server/Coffee"};

} // namespace

APIManager::Said APIManager::saidIn(const std::string& reply) {
    const Json json = Json::parseOrNull(reply);
    return {json["code"].asText(), json["status"].asText(), json["message"].asText()};
}

void APIManager::reactToSuccess(Road road, const Said& said) {
    const std::string& code = said.code;
    // Status "3" ends differently by road: Get raises the message, Delete goes to the login
    // screen, Upload to the splash screen, and Post reacts only if the code is "404" or "400" too.
    const bool isSignedOut = said.status == "3";
    if ((road == Road::Post && (code == "404" || code == "400")) ||
        (road == Road::Get && (code == "404" || isSignedOut)))
        GlobalErrorPopup::Raise(said.message, kTitle);
    else if (road == Road::Delete && isSignedOut)
        navigator().ChangeScreen(ScreenName::LoginScreenScreen);
    else if (road == Road::Upload && isSignedOut)
        navigator().ChangeScreen(ScreenName::SplashScreen);
}

void APIManager::reactToFailure(Road road, const engine::HttpResponse& response) {
    // Tested ahead of the Delete branch, so a deletion with an expired session gets the session
    // popup, not the general text. A 404 with another message falls through to the branches below.
    if (response.status == kHttpNotFound && isSessionExpired(response.body))
        navigator().ShowPopup(PopupName::SessionExpirePopup);
    else if (response.status == kHttpInsufficientStorage)
        showFullStorage();
    else if (road == Road::Delete)
        GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Server/Failed"), kTitle);
    else if (Json::parseOrNull(response.body)["status"].asText() == "failure")
        GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry(Random::pick(kServerBusyTexts)),
                                kTitle);
}

} // namespace Trevanto
