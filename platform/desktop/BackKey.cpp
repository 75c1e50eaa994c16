#include "platform/desktop/BackKey.h"

#include "engine/scene/Input.h"
#include "engine/scene/World.h"

using namespace engine;

namespace desktop {

void BackKey::onPhase(Phase phase) {
    if (phase != Phase::Frame)
        return;
    std::erase_if(claims_, [](const Callback<>& each) { return !each; });
    if (!claims_.empty() && service<Input>().takePress(Key::Back))
        Callback(claims_.back())(); // A copy, because it may open another sheet.
}

} // namespace desktop
