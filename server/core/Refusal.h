#pragma once

#include <optional>
#include <stdexcept>

namespace server {

/// Turns a request down. Its transaction is rolled back, and the player reads the message.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns down a request whose work was done before, such as a claim sent again after its answer
/// was lost. The reply says so, and the game shows the claim as done.
class AlreadyDone : public Refusal {
public:
    using Refusal::Refusal;
};

inline void require(bool condition, const char* refusal) {
    if (!condition)
        throw Refusal(refusal);
}

inline void requireNotDone(bool condition, const char* refusal) {
    if (!condition)
        throw AlreadyDone(refusal);
}

/// Runs a once-only claim, whose one refusal is that it was made before.
template <class Claim>
void claimOnly(Claim&& claim) try {
    claim();
} catch (const AlreadyDone&) {
    throw;
} catch (const Refusal& refusal) {
    throw AlreadyDone(refusal.what());
}

/// What `found` holds; the request is turned down when it holds nothing.
template <class T>
T required(std::optional<T> found, const char* refusal) {
    if (!found)
        throw Refusal(refusal);
    return *std::move(found);
}

} // namespace server
