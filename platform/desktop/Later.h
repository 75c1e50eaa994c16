#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

#include <functional>
#include <utility>
#include <vector>

namespace desktop {

/// The stand-ins' answers that are on their way. They arrive with the next frame's network replies,
/// and so while the game's time stands still, too.
class PendingAnswers final : public engine::System {
public:
    void add(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

    void onPhase(engine::Phase phase) override {
        if (phase == engine::Phase::Network)
            for (const auto& answer : std::exchange(answers_, {}))
                answer();
    }

private:
    std::vector<std::function<void()>> answers_;
};

/// Calls back as a phone's service would: soon, but not inside the call that asked.
template <class... Args>
void answerLater(engine::Callback<Args...> callback, std::decay_t<Args>... args) {
    engine::service<PendingAnswers>().add(
        [callback = std::move(callback), ... args = std::move(args)] { callback(args...); });
}

} // namespace desktop
