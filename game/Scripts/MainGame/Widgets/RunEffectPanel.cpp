/*
 * Opens its object at the start and books its destruction with timeRun, while a panel with
 * startOpen off does neither.
 */
#include "game/Scripts/MainGame/Widgets/RunEffectPanel.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/ClassicPages.h"

COMPONENT(RunEffectPanel, Component) {
    FIELDS(startOpen, timeRun);
    HANDLERS(CallClose);
}

void RunEffectPanel::onStart() {
    if (!startOpen)
        return;
    openBox(object());
    object().destroy(timeRun);
}

void RunEffectPanel::CallClose() {
    closeBox(object());
}
