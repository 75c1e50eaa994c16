/*
 * Assigns the two template lists to Modules as soon as the component is created.
 */
#include "game/Scripts/MainGame/Setup/ListCharacterUse.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/HeroChoice.h"

COMPONENT(ListCharacterUse, Component) {
    FIELDS(listHeroUse, listSkisUse);
}

void ListCharacterUse::onCreate() {
    Modules::listHeroUse = listHeroUse;
    Modules::listSkisUse = listSkisUse;
}
