/*
 * Adds the overlay to a page; child order matters, with the overlay first.
 */
#include "game/UISystem/Popup.h"

#include "engine/content/Register.h"

namespace UISystem {

COMPONENT(Popup, BaseUI) {
    FIELDS(id);
}

void Popup::onCreate() {
    BaseUI::onCreate();
    overlay = object().child(0);
}

} // namespace UISystem
