/*
 * Supplies Shelf with heroes: their shared lists, their prices and texts, and their models. Shelf
 * does the picking and buying, and calls back here for whatever is particular to heroes.
 * makeIdleFigure serves both the small thumbnails and, by way of PageConstructHero, the large
 * figure.
 */
#include "game/Scripts/OtherPage/Heroes/HeroShelf.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/OtherPage/Heroes/PageConstructHero.h"

using namespace Modules;

COMPONENT(HeroShelf, Shelf) {}

HeroController& HeroShelf::makeIdleFigure(size_t index, Ref<Object> parent) {
    constexpr int kWithoutShadow = 2;
    HeroController& hero =
        makeFigure(listHeroUse.at(index)->get<HeroController>(), parent, kWithoutShadow);
    dressAsChosen(hero);
    hero.CallAniMenu(hero.aniIdleMenu, 1);
    return hero;
}

Shelf::Choice HeroShelf::choice() const {
    // Shelf writes through these references, so a purchase or a selection lands in the shared
    // state directly.
    return {listHeroUse, codeHeroUse, listHeroUnlock, SaveBodyHero, SaveListHeroUnlock};
}

Shelf::Ware HeroShelf::ware(size_t index) const {
    const HeroController& hero = *listHeroUse.at(index)->get<HeroController>();
    return {hero.idHero, hero.costHero, AllLanguages::heroInfoHero[hero.noteHero], hero.iconSale};
}

void HeroShelf::addThumbnailModel(size_t index, Object& stand) const {
    makeIdleFigure(index, stand);
}

void HeroShelf::showLarge(size_t index) const {
    object().getAbove<PageConstructHero>()->LoadHeroChoose(index);
}
