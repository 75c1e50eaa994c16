/*
 * Opens the server's replies in two layers: the envelope is parsed first, and its code decides
 * whether the encrypted data inside is worth decrypting. Engine errors on the way are logged and
 * become an empty, false or Unknown result, so callers have nothing to catch. Separately,
 * LentReply keeps one long reply in `lent` for as long as it lives, so that a callee can share it.
 */
#include "game/GlobalScript/Api/Reply.h"

#include "engine/core/Log.h"
#include "game/GlobalScript/Api/APIManager.h"

namespace {

Trevanto::SharedReply lent; // The main thread's only.

} // namespace

using namespace engine;

bool EncriptDataReaspoce::isRefusal() const {
    constexpr int kBadRequest = 400;
    constexpr int kNotFound = 404;
    // Any other code, 500 included, counts as accepted in isAccepted and as Taken in verdictOf.
    return code == kBadRequest || code == kNotFound;
}

namespace Trevanto {

std::optional<EncriptDataReaspoce> openEnvelope(std::string_view reply) try {
    const Json json = Json::parse(reply);
    // One of the two is enough: {"code": 200} gets past this test, {"message": "x"} does not.
    if (!json.has("code") && !json.has("data"))
        throw Error("it is not an envelope");
    return fromJson<EncriptDataReaspoce>(json);
} catch (const Error& error) {
    logUnreadable(error);
    return std::nullopt;
}

std::string replyMessage(std::string_view reply) {
    const auto envelope = openEnvelope(reply);
    return envelope ? envelope->message : "";
}

bool isAccepted(std::string_view reply) {
    const auto envelope = openEnvelope(reply);
    return envelope && !envelope->isRefusal();
}

Verdict verdictOf(std::string_view reply) {
    const auto envelope = openEnvelope(reply);
    if (!envelope)
        return Verdict::Unknown;
    return envelope->isRefusal() ? Verdict::Refused : Verdict::Taken;
}

bool isAlreadyDone(std::string_view reply) try {
    const auto envelope = openEnvelope(reply);
    // Decrypts the data itself, since openPayload returns empty for every refusal.
    return envelope && envelope->isRefusal() &&
           Json::parseOrNull(APIManager::DecryptAES(envelope->data))["already_done"].asBool();
} catch (const Error& error) {
    logUnreadable(error);
    return false;
}

std::optional<Json> openPayload(std::string_view reply) try {
    const auto envelope = openEnvelope(reply);
    if (!envelope || envelope->isRefusal())
        return std::nullopt;
    Json payload = Json::parse(APIManager::DecryptAES(envelope->data));
    // An empty array passes, so a list without entries still reaches the caller.
    if (payload.isNull() || (payload.isObject() && payload.size() == 0))
        throw Error("its payload is empty");
    return payload;
} catch (const Error& error) {
    logUnreadable(error);
    return std::nullopt;
}

void logUnreadable(const Error& error) {
    Log::warning("A reply is unreadable: {}", error.what());
}

// Keeps the reply lent before, so nested loans work: with A lent and then B, the end of B puts A
// back. They must end in reverse order.
LentReply::LentReply(SharedReply reply) : previous_(std::exchange(lent, std::move(reply))) {}

LentReply::~LentReply() {
    lent = std::move(previous_);
}

SharedReply LentReply::of(const std::string& text) {
    // Compares addresses, not contents: an equal copy of the lent text gets null.
    return lent && lent.get() == &text ? lent : nullptr;
}

} // namespace Trevanto
