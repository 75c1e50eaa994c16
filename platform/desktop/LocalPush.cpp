#include "platform/desktop/LocalPush.h"

#include "engine/core/Cipher.h"
#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/scene/Network.h"
#include "engine/scene/Time.h"
#include "engine/storage/Storage.h"
#include "platform/Settings.h"
#include "platform/desktop/KeptRandom.h"
#include "platform/desktop/Later.h"

using namespace engine;

namespace desktop {
namespace {

constexpr size_t kTokenBytes = 16;
constexpr double kPollSeconds = 2;

platform::PushMessage messageOf(const Json& json) {
    platform::PushMessage message{json["from"].asText()};
    for (const auto& [key, value] : json["data"].members())
        message.data.emplace_back(key, value.asText());
    if (json.has("title"))
        message.notification = {json["title"].asText(), json["body"].asText()};
    return message;
}

} // namespace

void LocalPush::checkDependencies(Callback<const std::string&> onStatus) {
    answerLater(onStatus, "");
}

void LocalPush::requestToken(Callback<const std::optional<std::string>&> onToken) {
    answerLater(onToken, token());
}

void LocalPush::onPhase(Phase phase) {
    if (phase != Phase::Network || !onMessage || !token_)
        return;
    if (!poll_)
        return beginPoll(*token_);
    client_.poll();
    if (!poll_->isDone())
        return;
    const Json messages = Json::parseOrNull(std::exchange(poll_, {})->response().body);
    for (const Json& message : messages.items())
        onMessage(messageOf(message));
}

void LocalPush::beginPoll(const std::string& token) {
    if (Time::realNow() < nextPoll_)
        return;
    nextPoll_ = Time::realNow() + kPollSeconds;
    HttpRequest request{settings().baseURL() + "/push/poll", "POST"};
    request.setUrlEncodedForm({{"token", token}});
    if (isLoopbackUrl(request.url) && network().isOnline())
        poll_ = client_.start(std::move(request));
}

const std::optional<std::string>& LocalPush::token() try {
    if (!token_)
        token_ = keptRandomHex("push-token", kTokenBytes);
    return token_;
} catch (const Error& error) {
    Log::error("There is no push token: {}", error.what());
    return token_;
}

} // namespace desktop
