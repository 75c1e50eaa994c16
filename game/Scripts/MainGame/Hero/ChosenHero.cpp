/*
 * Copies heroes from the templates in Modules::listHeroUse and dresses them by the choices that
 * Modules holds. A hero for the run goes through makeRunHero; one for a page goes through
 * makeFigure, and dressAsChosen then adds the clothes for a preview. Both ways take skin, upper
 * clothes and hat from the same helpers, so a preview matches the run.
 */
#include "game/Scripts/MainGame/Hero/ChosenHero.h"

#include "engine/render/Material.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"

namespace {

constexpr int kHood = 6;

int chosenUpperClothes(const HeroLook& hero) {
    return Modules::GetUpperClothesData(hero.isExclusive, hero.isGirl);
}

int chosenHat(const HeroLook& hero) {
    // The hood takes the place of the chosen hat, which stays stored and returns with another
    // outfit.
    if (wearsHood(hero))
        return kHood;
    return Modules::GetHatsData(hero.isExclusive, hero.isGirl);
}

void wearChosenSkin(const HeroLook& hero) {
    // A hero without a CurrentMaterial is left as it is.
    if (hero.CurrentMaterial)
        hero.CurrentMaterial->color = skinToneOf(hero, Modules::currentSkin);
}

} // namespace

HeroController& runHero() {
    return *Modules::mainCharacter->get<HeroController>();
}

Ref<HeroController> heroTemplate(std::string_view code) {
    for (const Ref<Object>& each : Modules::listHeroUse)
        if (each->get<HeroController>()->idHero == code)
            return each->get<HeroController>();
    // The list must not be empty, or at(0) throws.
    return Modules::listHeroUse.at(0)->get<HeroController>();
}

Ref<HeroController> chosenHeroTemplate() {
    return heroTemplate(Modules::codeHeroUse);
}

HeroController& makeRunHero(Ref<Object> parent) {
    HeroController& hero = instantiate(chosenHeroTemplate(), parent);
    wearChosenSkin(hero);
    hero.ShowUpperClothesInGame(chosenUpperClothes(hero));
    hero.ShowLowerCLotheInGame(Modules::GetLowerClothesData());
    hero.ShowShoesInGame(Modules::GetShoesData());
    hero.ShowHatsInGame(chosenHat(hero));
    hero.ShowEyewareInGmae(Modules::GetEyewareData());
    return hero;
}

HeroController& makePreviewHero(Ref<Object> parent, int displayMode) {
    HeroController& hero = makeFigure(chosenHeroTemplate(), parent, displayMode);
    dressAsChosen(hero);
    return hero;
}

HeroController& makeFigure(Ref<HeroController> original, Ref<Object> parent, int displayMode) {
    // Keeps the run's hero as HeroController::instance, whatever making the copy does to it. If
    // there was none, the instance stays as instantiate leaves it.
    const Ref<HeroController> running = HeroController::instance;
    HeroController& hero = instantiate(original, parent);
    if (running)
        HeroController::instance = running;
    hero.standOnLand(*original);
    hero.SetupShowMenu(displayMode);
    return hero;
}

void dressAsChosen(HeroLook& hero) {
    wearChosenSkin(hero);
    hero.ActiveUpperClothes(chosenUpperClothes(hero));
    hero.ActiveLowerClothes(Modules::GetLowerClothesData());
    hero.ActiveShoes(Modules::GetShoesData());
    hero.ActiveHats(chosenHat(hero));
    hero.ActiveEyeware(Modules::GetEyewareData());
}

bool wearsHood(const HeroLook& hero) {
    constexpr int kHoodedOutfit = 4;
    // Goes by the chosen outfit, not by what this figure has on.
    return hero.isExclusive && !hero.isGirl && chosenUpperClothes(hero) == kHoodedOutfit;
}

Color skinToneOf(const HeroLook& hero, int skin) {
    switch (skin) {
    case 1:
        return hero.Brown_Texure;
    case 2:
        return hero.Dark_Texure;
    case 3:
        return hero.Pink_Texure;
    case 4:
        return hero.White_Texure;
    // 0 and any number outside 1 to 4 give this tone.
    default:
        return hero.Orange_Texure;
    }
}
