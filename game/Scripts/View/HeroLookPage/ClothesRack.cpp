/*
 * Fills a clothes tab with one figure of the hero per toggle, each wearing the item of that
 * number. The kind in wear picks both the stored number to tick and the method that dresses the
 * figure. The figures live only while the rack is on.
 */
#include "game/Scripts/View/HeroLookPage/ClothesRack.h"

#include "engine/content/Register.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

COMPONENT(ClothesRack, Component) {
    REQUIRED(item, stand);
    FIELDS(wear);
}

void ClothesRack::open(const HeroLook& hero) {
    constexpr int kWithoutShadow = 2;
    object().setActive(true);
    for (size_t i = 0; i < item.size(); ++i) {
        // A stored number without a toggle here leaves them all unticked.
        item[i]->isOn = int(i) == storedNumber(hero);
        // There must be a stand for each toggle; at() throws if one is short.
        putOn(makeFigure(heroTemplate(hero.idHero), stand.at(i), kWithoutShadow), int(i));
    }
}

// Empties the stands, so that the next open does not add figures to old ones.
void ClothesRack::onDisable() {
    for (const Ref<Object>& each : stand)
        each->destroyChildren();
}

int ClothesRack::storedNumber(const HeroLook& hero) const {
    switch (wear) {
    case Wear::Upper:
        return Modules::GetUpperClothesData(hero.isExclusive, hero.isGirl);
    case Wear::Lower:
        return Modules::GetLowerClothesData();
    case Wear::Hat:
        return Modules::GetHatsData(hero.isExclusive, hero.isGirl);
    case Wear::Shoes:
        return Modules::GetShoesData();
    default:
        return Modules::GetEyewareData();
    }
}

void ClothesRack::putOn(HeroLook& figure, int number) const {
    // Indexed by the value of Wear, so the order must be that of the enum: Hat is 2 and finds
    // ActiveHats.
    constexpr void (HeroLook::* kByWear[])(int) = {
        &HeroLook::ActiveUpperClothes, &HeroLook::ActiveLowerClothes, &HeroLook::ActiveHats,
        &HeroLook::ActiveShoes, &HeroLook::ActiveEyeware};
    (figure.*kByWear[int(wear)])(number);
}
