#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"

#include <functional>
#include <utility>

namespace engine {

/// A function that belongs to a component: `{this, &Page::OnReply}` or `{this, [this] {...}}`.
/// Calling it does nothing once the component is gone, and is a callback boundary.
template <class... Args>
class Callback {
public:
    Callback() = default;

    Callback(Component* owner, std::function<void(Args...)> function)
        : owner_(owner), function_(std::move(function)) {}

    template <class T, class Base, class Result, class... Parameters>
    Callback(T* owner, Result (Base::*method)(Parameters...))
        : Callback(owner, [owner, method](Args... args) {
              (owner->*method)(std::forward<Args>(args)...);
          }) {}

    /// Whether a call would reach anything.
    explicit operator bool() const { return owner_ && function_; }

    void operator()(Args... args) const {
        if (*this)
            guarded(owner_->type().name(), [&] { function_(args...); });
    }

    Ref<Component> owner() const { return owner_; }

private:
    Ref<Component> owner_;
    std::function<void(Args...)> function_;
};

} // namespace engine
