#pragma once

#include <optional>
#include <stdexcept>

namespace server {

/// Turns a request down. Its transaction is rolled back, and the player reads the message.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool condition, const char* refusal) {
    if (!condition)
        throw Refusal(refusal);
}

/// What `found` holds; the request is turned down when it holds nothing.
template <class T>
T required(std::optional<T> found, const char* refusal) {
    if (!found)
        throw Refusal(refusal);
    return *std::move(found);
}

} // namespace server
