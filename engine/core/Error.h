#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

namespace engine {

/// Ends the handler that is running; the nearest callback boundary reports it and goes on.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// Logs an error that a callback boundary caught, and counts it.
void reportCaught(std::string_view where, const std::exception& error);

/// How many errors have been caught since the process began. Tests expect none.
int caughtErrorCount();

/// A callback boundary: runs `action`, and reports what it throws. Returns whether it finished.
template <class Action>
bool guarded(std::string_view where, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        reportCaught(where, error);
        return false;
    }
}

} // namespace engine
