/*
 * Chooses a hero, skin tone and clothes by scripted taps, then checks how the choice is kept,
 * shown and unlocked. The tests send their taps through play or playAfterRestart and then read the
 * game's own objects, such as the hero of the run or the page's toggles, to see the result.
 */
#include "engine/render/Material.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/View/HeroLookPage/AvtarSelectionScreen.h"
#include "game/UISystem/ViewController.h"
#include "tests/game/GameTest.h"

namespace {

using HeroLookPage = GameTest;

// An empty slot counts as not worn. Slots count from 0 and buttons from 1, so the tap on 3 is
// checked as slot 2.
bool wears(const HeroLook::Wardrobe& items, size_t number) {
    return items.at(number) && items[number]->isActive();
}

TEST_F(HeroLookPage, HeroToneAndClothesSurviveARestartAndShowInTheRun) {
    playAfterRestart("signin; tap Heroes; tap Hero2; tap ToneDark; tap adsOutfitBtn; watchad;"
                     "tap noAdsOutfitBtn; tap 3; tap HatTab; tap 2");
    play("signin; tap Heroes; tap noAdsOutfitBtn; tap Done; tap Back; launch City");
    const HeroController& hero = runHero();
    EXPECT_EQ(hero.idHero, "2");
    EXPECT_EQ(hero.CurrentMaterial->color, hero.Dark_Texure);
    EXPECT_TRUE(wears(hero.upperClothes, 2));
    EXPECT_TRUE(wears(hero.hats, 1));
}

TEST_F(HeroLookPage, TheWardrobeStaysLockedUntilItsAdHasPaid) {
    play("signin; tap Heroes; tap adsOutfitBtn; tap CloseAd");
    EXPECT_THROW(play("tap noAdsOutfitBtn"), engine::Error);
}

TEST_F(HeroLookPage, LookingAtTheExclusiveTabChoosesNothingAndTheHoodTakesNoHat) {
    play("signin; tap Heroes; tap adsOutfitBtn; watchad; tap ExclusiveTab");
    EXPECT_EQ(chosenHeroTemplate()->idHero, "1");
    play("tap Hero5; tap noAdsOutfitBtn; tap 5");
    // Outfit 5 refuses the hat toggle; the same tap goes through once outfit 1 is worn.
    EXPECT_THROW(play("tap boyHatToggle"), engine::Error);
    play("tap 1; tap boyHatToggle");
}

// Brown, like every other tone, is the only one lit when the page opens on it.
TEST_F(HeroLookPage, OpensWithTheStoredToneAloneLit) {
    playAfterRestart("signin; tap Heroes; tap ToneBrown");
    play("signin; tap Heroes");
    const auto& page = *navigator().GetScreen<AvtarSelectionScreen>(ScreenName::AvtarScreen);
    std::vector<bool> lit;
    lit.reserve(page.toneToggle.size());
    for (const Ref<Toggle>& tone : page.toneToggle)
        lit.push_back(tone->isOn);
    // ToneBrown is the second of the five toggles.
    EXPECT_EQ(lit, (std::vector{false, true, false, false, false}));
}

} // namespace
