/*
 * Listens to the engine's log and fails the running test on each logged exception that no
 * ExpectCaught in scope claims. The expectations form a stack linked through `outer_`, so they
 * must end in the reverse order of their making.
 */
#include "tests/support/CaughtErrors.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace {

ExpectCaught* innermost = nullptr;

const engine::Log::Listener watcher([](const engine::LogEntry& entry) {
    if (entry.type == engine::LogType::Exception && !ExpectCaught::claim(entry.message))
        ADD_FAILURE() << "caught in " << entry.where << ": " << entry.message;
});

} // namespace

ExpectCaught::ExpectCaught(std::string fragment)
    : fragment_(std::move(fragment)), outer_(std::exchange(innermost, this)) {}

ExpectCaught::~ExpectCaught() {
    innermost = outer_;
    EXPECT_TRUE(seen_) << "no error was caught that says: " << fragment_;
}

bool ExpectCaught::claim(std::string_view message) {
    // The innermost match takes the message and ends the search, so one error cannot satisfy two
    // expectations.
    for (ExpectCaught* each = innermost; each; each = each->outer_)
        if (message.find(each->fragment_) != std::string_view::npos)
            return each->seen_ = true;
    return false;
}
