#pragma once

#include "engine/scene/Callback.h"
#include "engine/scene/System.h"

#include <vector>

namespace desktop {

/// On a phone, an ad or a sheet lies over the game and takes the back key. This does the same for
/// their stand-ins: the newest one that is still open hears of a press, and the game does not.
class BackKey final : public engine::System {
public:
    /// The claim ends with the callback's owner.
    void claim(engine::Callback<> onPress) { claims_.push_back(std::move(onPress)); }

    void onPhase(engine::Phase phase) override;

private:
    std::vector<engine::Callback<>> claims_;
};

} // namespace desktop
