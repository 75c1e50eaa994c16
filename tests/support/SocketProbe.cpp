/*
 * Turns a callback-driven socket client into one that a test can wait on. Handlers file each event
 * in a queue under its name, and take polls the client until the wanted queue has something, then
 * removes the oldest entry. Answers to ask go through the same queues.
 */
#include "tests/support/SocketProbe.h"

#include "engine/core/Error.h"

#include <thread>

using namespace engine;

namespace {

constexpr std::chrono::seconds kPatience(60);

SocketIoOptions withBearer(SocketIoOptions options, const std::string& token) {
    // The token is copied into the function, which outlives this call.
    options.headers = [token] {
        return std::vector<HttpHeader>{{"Authorization", "Bearer " + token}};
    };
    return options;
}

} // namespace

void waitFor(std::string_view what, const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit)
            throw Error("waited in vain for {}", what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

SocketProbe::SocketProbe(std::string_view address, const std::string& token,
                         std::initializer_list<const char*> events, SocketIoOptions options)
    : client(address, withBearer(std::move(options), token)) {
    for (const auto names : {events, {"connect", "disconnect", "error", "reconnect_failed"}})
        for (const char* name : names)
            client.on(name,
                      [this, name](const Json& argument) { heard_[name].push_back(argument); });
}

Json SocketProbe::take(const std::string& event) {
    waitFor(event, [&] {
        client.poll();
        return hasHeard(event);
    });
    const Json argument = heard_[event].front();
    heard_[event].pop_front();
    return argument;
}

Json SocketProbe::ask(std::string_view event, Json argument) {
    // The prefix keeps an answer apart from an event of the same name, and reads well in waitFor's
    // error.
    const std::string key = fmt::format("the answer to {}", event);
    client.emit(event, {std::move(argument)},
                [this, key](const Json& answer) { heard_[key].push_back(answer); });
    return take(key);
}
