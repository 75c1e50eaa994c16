#pragma once

#include "engine/core/Reflect.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

ENUM(LogType, Error, Assert, Warning, Log, Exception)

struct LogEntry {
    LogType type;
    std::string_view message;
    std::string_view where; ///< For a caught error, the callback that it ended.
};

/// The process's log. Never put a token, a personal detail or a request's body into it.
namespace Log {

/// Hears every entry for as long as it lives, on the thread that wrote the entry.
class Listener {
public:
    explicit Listener(std::function<void(const LogEntry&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::function<void(const LogEntry&)> hear;
};

/// For a Listener: shows caught errors on the standard error stream.
void printIfCaught(const LogEntry& entry);

/// While off, only the errors that the engine catches are logged.
void setEnabled(bool enabled);
void write(const LogEntry& entry);
void writeFormatted(LogType type, fmt::string_view format, fmt::format_args args);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(LogType::Log, format, fmt::make_format_args(args...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(LogType::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    writeFormatted(LogType::Error, format, fmt::make_format_args(args...));
}

} // namespace Log
} // namespace engine
