/*
 * Builds the JSON envelope that carries a reply, with the payload written as text, encrypted and
 * then put in Base64. Success, refusal and failure differ in code, message and payload. A success
 * can also be kept unsealed, message and payload apart, until sealed encrypts it.
 */
#include "server/http/Reply.h"

#include "engine/core/Cipher.h"

namespace server {
namespace {

Reply envelope(const engine::Cipher& cipher, HttpStatus code, const std::string& message,
               const Json& payload) {
    return Reply::json({{"code", int(code)},
                        {"status", code == kOk ? "success" : "failure"},
                        {"message", message},
                        {"myindex", 0},
                        {"data", engine::toBase64(cipher.encrypt(toText(payload)))},
                        {"totalRecords", payload.is_array() ? payload.size() : 0}});
}

} // namespace

Reply Reply::success(const engine::Cipher& cipher, const std::string& message,
                     const Json& payload) {
    return envelope(cipher, kOk, message, payload);
}

Reply Reply::refusal(const engine::Cipher& cipher, const std::string& message, bool isAlreadyDone) {
    // An explicit empty object, as a default Json would be sent as null.
    const Json payload = isAlreadyDone ? Json{{"already_done", true}} : Json::object();
    return envelope(cipher, kBadRequest, message, payload);
}

Reply Reply::failure(const engine::Cipher& cipher, HttpStatus status, const std::string& message) {
    Reply reply = envelope(cipher, status, message, Json::object());
    // Sets the reply's own status as well as the code in the envelope; a refusal puts its code in
    // the envelope only.
    reply.status = status;
    return reply;
}

Reply Reply::successLater(std::string message, Json payload) {
    Reply reply;
    reply.unsealed = Unsealed{std::move(message), std::move(payload)};
    return reply;
}

Reply Reply::sealed(const engine::Cipher& cipher) && {
    // A reply that was built sealed passes through unchanged, so the caller need not know which
    // kind it holds. Either way the call uses the reply up.
    if (!unsealed)
        return std::move(*this);
    return success(cipher, unsealed->message, unsealed->payload);
}

} // namespace server
