#pragma once

#include "engine/core/Error.h"
#include "engine/core/JsonRecord.h"
#include "engine/scene/Network.h"

/// The envelope around every reply of the game server.
struct EncriptDataReaspoce {
    int code = 0;
    std::string status;
    std::string message;
    std::string data; ///< The payload, encrypted.

    bool isRefusal() const;
};
RECORD(EncriptDataReaspoce, code, status, message, data)

namespace Trevanto {

/// Empty when the text is no envelope.
std::optional<EncriptDataReaspoce> openEnvelope(std::string_view reply);

/// The envelope's message; empty when the text is no envelope.
std::string replyMessage(std::string_view reply);

/// For replies whose payload does not matter: whether the server said yes.
bool isAccepted(std::string_view reply);

/// What a reply on a request's success side says of a request that the game may send again.
/// The failure side (no connection, a time-out, a busy server, an expired login) says nothing.
enum class Verdict { Taken, Refused, Unknown };
Verdict verdictOf(std::string_view reply);

/// A refusal that says the work was done before, such as a claim whose first answer was lost.
bool isAlreadyDone(std::string_view reply);

/// Empty when the server refused (code 400 or 404), or the reply or its payload is unreadable. A
/// payload that is null or {} is unreadable: it carries nothing to show.
std::optional<engine::Json> openPayload(std::string_view reply);

void logUnreadable(const engine::Error& error);

/// The payload as a record, or as a vector of them. Empty when openPayload is, when the payload
/// does not fit, or when the record has an `isWhole()` that says no. Refusals reach a request's
/// success callback, so every such callback starts here and treats empty as a failure.
template <class Payload>
std::optional<Payload> openReply(std::string_view reply) try {
    const std::optional<engine::Json> json = openPayload(reply);
    if (!json)
        return std::nullopt;
    auto payload = engine::fromJson<Payload>(*json);
    if constexpr (requires { payload.isWhole(); })
        if (!payload.isWhole())
            return std::nullopt;
    return payload;
} catch (const engine::Error& error) {
    logUnreadable(error);
    return std::nullopt;
}

/// A long reply, held once.
using SharedReply = std::shared_ptr<const std::string>;

/// While one lives, openReplyAside on that very text shares it instead of copying it: the client
/// lends a long reply to the page that it hands it to.
class LentReply {
public:
    explicit LentReply(SharedReply reply);
    ~LentReply();
    LentReply(const LentReply&) = delete;
    LentReply& operator=(const LentReply&) = delete;

    /// The reply lent, if `text` is it.
    static SharedReply of(const std::string& text);

private:
    SharedReply previous_;
};

/// openReply on a thread of its own, for a reply that may be long: `then` gets the payload and the
/// reply in a later frame, on the main thread, so that the reading holds up no frame. Both are
/// let go of aside afterwards, and so is what `then` leaves in the payload: a page may swap its
/// old entries in.
template <class Payload>
void openReplyAside(const std::string& reply,
                    const engine::Callback<std::optional<Payload>&, const std::string&>& then) {
    struct Opening {
        SharedReply reply;
        std::optional<Payload> payload;
    };
    SharedReply text = LentReply::of(reply);
    if (!text)
        text = std::make_shared<const std::string>(reply);
    const auto opening = std::make_shared<Opening>(Opening{std::move(text), std::nullopt});
    engine::network().runAside(
        [opening] { opening->payload = openReply<Payload>(*opening->reply); },
        {then.owner().get(), [opening, then] {
             then(opening->payload, *opening->reply);
             engine::network().letGoAside(std::move(*opening));
         }});
}

} // namespace Trevanto
