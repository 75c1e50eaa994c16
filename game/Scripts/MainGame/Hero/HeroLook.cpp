/*
 * Registers a hero's look and switches its clothes. Both ways of dressing go through one pass that
 * activates the chosen item; the one for the run then destroys what that pass left inactive.
 */
#include "game/Scripts/MainGame/Hero/HeroLook.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "engine/ui/Sprite.h"

COMPONENT(HeroLook, Component) {
    FIELDS(idHero, codeBody, costHero, noteHero, iconSale, isExclusive, isGirl, listObjectHide,
           modelIdelStun, modelIdelWin, modelIdelLose, pointShowHero);
    FIELDS(CurrentMaterial, Brown_Texure, White_Texure, Pink_Texure, Dark_Texure, Orange_Texure,
           Brown_Profile_Img, White_Profile_Img, Pink_Profile_Img, Dark_Profile_Img,
           Orange_Profile_Img);
    FIELDS(upperClothes, lowerClothes, shoes, hats, eyewares);
}

void HeroLook::showOnly(const Wardrobe& items, int chosen) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i])
            items[i]->setActive(int(i) == chosen);
}

void HeroLook::keepOnly(const Wardrobe& items, int chosen) {
    showOnly(items, chosen);
    // This relies on showOnly having just set the active flags. An index outside the list leaves
    // nothing active, so the whole list is destroyed.
    for (const Ref<Object>& item : items)
        if (item && !item->isActive())
            item->destroy();
}
