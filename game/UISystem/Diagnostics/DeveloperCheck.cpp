/*
 * Polls two keys every frame. B raises ChangeLanguage and leaves the work to whatever the event is
 * wired to, while S clears Modules::useBonus itself. Both log what they did.
 */
#include "game/UISystem/Diagnostics/DeveloperCheck.h"

#include "engine/content/Register.h"
#include "engine/scene/Input.h"
#include "game/Scripts/Generals/PowerUps.h"

namespace Trevanto {

COMPONENT(DeveloperCheck, Component) {
    FIELDS(ChangeLanguage);
}

void DeveloperCheck::onFrame() {
    const engine::Input& input = service<engine::Input>();
    if (input.wasPressed(engine::letterKey('B'))) {
        ChangeLanguage();
        Log::info("<size=16> <color=yellow> Turned on the bonus round </color> </size>");
    }
    if (input.wasPressed(engine::letterKey('S'))) {
        Modules::useBonus = false;
        Log::info("<size=16> <color=yellow> Turned off the bonus round </color> </size>");
    }
}

} // namespace Trevanto
