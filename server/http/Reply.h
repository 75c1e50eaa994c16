#pragma once

#include "server/core/Json.h"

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

    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    HttpStatus status = kOk;
};

} // namespace server
