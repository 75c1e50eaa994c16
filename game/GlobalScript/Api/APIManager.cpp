/*
 * Sends the requests of the game server's client and shares out the replies. A request is built in
 * layers: the signed base, the JSON type, and then the encrypted envelope, which GET and the
 * profile form go without. All of them meet in send, which passes the outcome to the caller's
 * callback and to the client's own reactions. Long replies are read aside before the callback
 * runs. The instance must be claimed in onCreate before api() can reach it.
 */
#include "game/GlobalScript/Api/APIManager.h"

#include "engine/content/Register.h"
#include "engine/core/Cipher.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Network.h"
#include "game/GlobalScript/Api/APIEndPoints.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/GameData.h"
#include "game/UISystem/SingletonBehaviour.h"
#include "platform/Settings.h"

using namespace engine;

namespace Trevanto {
namespace {

Cipher payloadCipher() {
    return {settings().cipherKey, settings().cipherVector};
}

// The token is read as the request is built, so one rotated by an earlier reply is used from the
// next request on.
HttpRequest signedRequest(std::string method, std::string_view path) {
    return {.url = APIManager::BaseURL().append(path),
            .method = std::move(method),
            .headers = {{"Authorization", "Bearer " + GameData::Token()},
                        {"user-agent", "Android"},
                        {"appKey", settings().appKey}}};
}

HttpRequest jsonRequest(std::string method, std::string_view path) {
    HttpRequest request = signedRequest(std::move(method), path);
    request.headers.insert(request.headers.begin(), {"Content-Type", "application/json"});
    return request;
}

HttpRequest envelopeRequest(std::string method, std::string_view path, std::string_view body) {
    HttpRequest request = jsonRequest(std::move(method), path);
    // Empty text is encrypted as well, so a posted request without data still carries this field.
    request.body = Json::object({{"encryptedData", APIManager::EncryptAES(body)}}).dump();
    return request;
}

std::vector<FormField> profileForm(const EditProfileData& profile, const std::string& png) {
    std::vector<FormField> form;
    // A field without a value is left out of the form, while one holding empty text is still sent.
    for (const auto& [name, value] : {std::pair("username", profile.username),
                                      {"email", profile.email},
                                      {"number", profile.number},
                                      {"cashId", profile.cashId}})
        if (value)
            form.push_back({name, *value});
    if (!png.empty())
        form.push_back({"image", png, "pic.png", "image/png"});
    return form;
}

} // namespace

COMPONENT(APIManager, Component) {}

void APIManager::onCreate() {
    versionCode = TREVANTO_VERSION;
    claimInstance(Instance, *this);
}

std::string APIManager::BaseURL() {
    return settings().baseURL();
}

// The error is logged and thrown on, so envelopeRequest fails before anything is sent.
std::string APIManager::EncryptAES(std::string_view text) try {
    return toBase64(payloadCipher().encrypt(text));
} catch (const Error& error) {
    Log::error("Encryption error: {}", error.what());
    throw;
}

std::string APIManager::DecryptAES(std::string_view data) try {
    return payloadCipher().decrypt(fromBase64(data));
} catch (const Error& error) {
    Log::error("Decryption error: {}", error.what());
    throw;
}

OnReply APIManager::logOnly(std::string words) {
    return {this, [words = std::move(words)](const std::string&) { Log::info("{}", words); }};
}

void APIManager::EditProfile(const EditProfileData& profile, const std::string& png,
                             OnReply onSuccess, OnReply onFailed) {
    // Built on the signed base and not on jsonRequest, because a multipart body needs a
    // Content-Type of its own that names the boundary.
    HttpRequest request = signedRequest("Put", APIEndPoints::EditProfile);
    request.setMultipartForm(profileForm(profile, png));
    send(Road::Upload, std::move(request), std::move(onSuccess), std::move(onFailed));
}

void APIManager::ApiCoroutine(std::string_view path, std::string_view body, OnReply onSuccess,
                              OnReply onFailed) {
    send(Road::Post, envelopeRequest("POST", path, body), std::move(onSuccess),
         std::move(onFailed));
}

void APIManager::APICoroutineGet(std::string_view path, OnReply onSuccess, OnReply onFailed) {
    send(Road::Get, jsonRequest("GET", path), std::move(onSuccess), std::move(onFailed));
}

void APIManager::sendDelete(std::string_view path, OnReply onSuccess, OnReply onFailed) {
    send(Road::Delete, envelopeRequest("DELETE", path, ""), std::move(onSuccess),
         std::move(onFailed));
}

// The request is finished by now; the road only chooses which reactions the reply may set off.
void APIManager::send(Road road, HttpRequest request, OnReply onSuccess, OnReply onFailed) {
    // Asked now: a callback whose page has gone by the time of the reply was still given.
    const bool showsSuccess = bool(onSuccess);
    const bool showsFailure = bool(onFailed);
    // Keeps the query out of the log: an address ending in ?search=bob is logged up to the
    // question mark. Without one, find returns npos and the whole address stays.
    const std::string address = request.url.substr(0, request.url.find('?'));
    const auto dispatch = [=, this, onSuccess = std::move(onSuccess),
                           onFailed = std::move(onFailed)](HttpResponse& response) {
        Log::info("{}: {}", address,
                  response.ok() ? fmt::to_string(response.status) : response.error);
        if (response.ok() && showsSuccess) {
            succeed(road, response.body, onSuccess);
        } else if (!response.ok() && showsFailure) {
            // A failure runs the page's callback first and the client's reaction second, the
            // reverse of a success.
            onFailed(response.body);
            reactToFailure(road, response);
        }
    };
    network().send(std::move(request), {this, dispatch});
}

void APIManager::succeed(Road road, std::string& reply, const OnReply& onSuccess) {
    // Reading a list of thousands of entries would hold up the frame.
    constexpr size_t kLongReply = size_t{64} * 1024;
    // A reply of 65,535 bytes is still read here at once; from 65,536 on it goes aside.
    if (reply.size() < kLongReply) {
        guarded("APIManager", [&] { reactToSuccess(road, saidIn(reply)); });
        return onSuccess(reply);
    }
    // Shared by the reading aside and the step after it, so it outlives this call. The reading
    // fills `said` before onRead looks at it.
    struct Reading {
        SharedReply reply;
        Said said;
    };
    // Moving the text takes it out of the response, so the body must not be used after this.
    const auto reading = std::make_shared<Reading>(
        Reading{std::make_shared<const std::string>(std::move(reply)), {}});
    const auto onRead = [road, reading, onSuccess] {
        guarded("APIManager", [&] { reactToSuccess(road, reading->said); });
        {
            const LentReply lent(reading->reply);
            onSuccess(*reading->reply);
        } // The lent reply is given back first: it is let go of aside, not here.
        network().letGoAside(std::move(reading->reply));
    };
    // The first function touches nothing but `reading`; the callback and the client's reactions
    // wait for onRead.
    network().runAside([reading] { reading->said = saidIn(*reading->reply); }, {this, onRead});
}

} // namespace Trevanto
