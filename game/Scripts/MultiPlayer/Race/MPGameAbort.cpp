#include "engine/content/Register.h"
#include "game/Scripts/Generals/Match.h"
#include "game/UISystem/Popup.h"

namespace {

/// Tells that the match has ended without a result, and leads back to the shell.
class MPGameAbort final : public UISystem::Popup {
public:
    void ClosePopup() { navigator().HidePopup(PopupName::MPGameAbort); }

    void LoadHomescreen() {
        Time::setScale(1);
        Modules::isMultiPlayer = Modules::isMpResultScreen = false;
        world().loadScene(kShellScene);
    }
};

} // namespace

COMPONENT(MPGameAbort, UISystem::Popup) {
    HANDLERS(ClosePopup, LoadHomescreen);
}
