#pragma once

#include "server/core/Json.h"

#include <optional>

namespace engine {
class Cipher;
}

namespace server {

enum HttpStatus {
    kOk = 200,
    kBadRequest = 400,
    kNotFound = 404,
    kServerError = 500,
    kInsufficientStorage = 507,
};

struct Reply {
    static Reply json(const Json& value) { return {toText(value), "application/json"}; }

    /// The game API's envelope, with the payload encrypted in its "data".
    static Reply success(const engine::Cipher& cipher, const std::string& message,
                         const Json& payload);
    /// The game shows a refusal's message only when it comes as HTTP 200 with the code 400. The
    /// payload of one that says the work was done before holds "already_done": true.
    static Reply refusal(const engine::Cipher& cipher, const std::string& message,
                         bool isAlreadyDone = false);
    static Reply failure(const engine::Cipher& cipher, HttpStatus status,
                         const std::string& message);
    /// A success whose envelope is built later, by `sealed`, outside the transaction that made
    /// the payload, so that no other request waits for its encryption.
    static Reply successLater(std::string message, Json payload);
    /// The envelope of a later success; any other reply as it is.
    Reply sealed(const engine::Cipher& cipher) &&;

    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    HttpStatus status = kOk;
    /// What `sealed` makes the envelope of.
    struct Unsealed {
        std::string message;
        Json payload;
    };
    std::optional<Unsealed> unsealed = std::nullopt;
};

} // namespace server
