#pragma once

#include "engine/scene/Callback.h"

namespace desktop {

/// Calls back as a phone's service would: soon, but not inside the call that asked.
template <class... Args>
void answerLater(engine::Callback<Args...> callback, std::decay_t<Args>... args) {
    if (callback)
        callback.owner()->after(0, [=] { callback(args...); });
}

} // namespace desktop
