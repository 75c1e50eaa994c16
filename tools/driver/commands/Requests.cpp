#include "engine/scene/Network.h"
#include "engine/scene/World.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "tools/driver/Command.h"

using namespace engine;
using Trevanto::APIManager;

namespace {

/// The requests since "requests" last asked.
struct SentRequests {
    Json list = Json::array();
};

/// The payload of an envelope, as JSON where it is that; a form as its text.
Json plainBody(const std::string& body) {
    const Json envelope = Json::parseOrNull(body);
    if (!envelope.has("encryptedData"))
        return body;
    const std::string text = APIManager::DecryptAES(envelope["encryptedData"].asText());
    return text.empty() ? Json(text) : Json::parse(text);
}

void note(const HttpRequest& request) {
    const std::string base = APIManager::BaseURL();
    const std::string path = request.url.substr(request.url.starts_with(base) ? base.size() : 0);
    service<SentRequests>().list.push(Json::object(
        {{"method", request.method}, {"path", path}, {"body", plainBody(request.body)}}));
}

const Setup watchRequests([](Driver&) { network().observer = note; });

const Command requestsCommand("requests", [](Call call) {
    call.answer.set("requests", std::exchange(service<SentRequests>(), {}).list);
});

} // namespace
