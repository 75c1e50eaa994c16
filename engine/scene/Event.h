#pragma once

#include "engine/scene/Callback.h"

#include <string>
#include <vector>

namespace engine {

/// A handler that content has bound to an event, with the argument that content gave it.
struct BoundHandler {
    Ref<Entity> target;
    const HandlerInfo* handler = nullptr;
    Argument argument;
    bool takesPayload = false; ///< The event's own value stands in for the argument.

    void call(const std::string& payload) const;
};

/// Something that happens, with at most one value. Content binds handlers to it by name, and a
/// copy of the object keeps those; code adds listeners, which stay with this one.
template <class... Args>
class Event {
public:
    std::vector<BoundHandler> handlers;

    void listen(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& each) { return !each; });
        listeners_.push_back(std::move(listener));
    }
    template <class Owner, class Function>
    void listen(Owner* owner, Function function) {
        listen(Callback<Args...>(owner, std::move(function)));
    }
    void removeListeners() { listeners_.clear(); }

    bool isEmpty() const { return handlers.empty() && listeners_.empty(); }

    void operator()(Args... args) const {
        // Copies, because a handler may change either list.
        for (const BoundHandler& handler : std::vector(handlers))
            handler.call((std::string() + ... + fmt::format("{}", args)));
        for (const auto& listener : std::vector(listeners_))
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

} // namespace engine
