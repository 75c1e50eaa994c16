#pragma once

#include "engine/net/socket/SocketIoClient.h"

#include <deque>

/// Waits, in real time, until `condition` holds. Throws when that takes far too long.
void waitFor(std::string_view what, const std::function<bool()>& condition);

/// A Socket.IO client for tests: it keeps the events that it is told to hear, and waits for them.
class SocketProbe {
public:
    SocketProbe(std::string_view address, const std::string& token,
                std::initializer_list<const char*> events, engine::SocketIoOptions options = {});

    /// Waits for the oldest event of that name not yet taken, and returns its argument.
    engine::Json take(const std::string& event);
    /// Whether one is there to take, of those polled so far.
    bool hasHeard(const std::string& event) { return !heard_[event].empty(); }
    /// Sends the event and waits for its acknowledgement.
    engine::Json ask(std::string_view event, engine::Json argument);

    engine::SocketIoClient client;

private:
    std::map<std::string, std::deque<engine::Json>> heard_;
};
