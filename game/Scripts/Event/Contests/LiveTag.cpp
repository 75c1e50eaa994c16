/*
 * Each badge hides itself on creation and from then on follows one shared event.
 */
#include "game/Scripts/Event/Contests/LiveTag.h"

#include "engine/content/Register.h"

COMPONENT(LiveTag, Component) {}

void LiveTag::onCreate() {
    showAll.listen(this, [this](bool isLive) { object().setActive(isLive); });
    object().setActive(false);
}
