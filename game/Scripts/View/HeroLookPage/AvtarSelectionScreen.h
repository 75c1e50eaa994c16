#pragma once

#include "game/UISystem/Screen.h"

class ClothesRack;
class HeroController;

/// Where the player chooses a hero, its skin tone and its clothes. Every choice is stored at once,
/// and the preview is dressed from what is stored. One rewarded ad unlocks the clothes for good.
class AvtarSelectionScreen final : public UISystem::Screen {
public:
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<Object> pointBeginHero; ///< Where the preview stands.
    Ref<Object> standardSelectedImg, exclusiveSelectedImg, standard, exclusive;
    Ref<Object> exclusiveAvatarContent, swipeHint;
    Ref<Object> leftBU, rightBU;
    /// These three are by hero code.
    std::vector<Ref<Image>> avatarListInSequence;
    std::vector<Ref<Object>> portrait;
    Asset<Sprite> deselectedAvatarSprite, SelectedAvatarSprite;

    Ref<Object> skinTones;
    std::vector<Ref<Toggle>> toneToggle; ///< By tone number; each holds its swatch and its glow.

    Ref<Object> noAdsOutfitBtn, adsOutfitBtn;
    Ref<Object> standardClothes, girlClothes, boyClothes;
    std::vector<Ref<ClothesRack>> standardRack, exclusiveRack; ///< By tab number.
    Ref<Toggle> boyHatToggle;

    void Show() override;
    void Hide() override;
    void Back();

    void ShowStandardPanel() { showTab(false); }
    void ShowExclusivePanel() { showTab(true); }
    void ClickOnCharacterBU(int code);
    void Left_Click_Btn();
    void Right_Click_Btn();
    void OnExclusiveAvatarScroll();
    void ChangeSkin(const std::string& tone);

    // The clothes (AvtarSelectionClothes.cpp)

    void AdOutfitBuClick();
    void OutfitBuClick();
    void StandardCloseBuClick();
    void GirlsCloseBuClick() { slideAway(girlClothes); }
    void BoysCloseBuClick() { slideAway(boyClothes); }
    void ChangeTopPanel(int tab) { openRack(standardRack, tab); }
    void ChangeTopPanelExclusive(int tab) { openRack(exclusiveRack, tab); }
    void UpperClothes(int number);
    void LowerClothes(int number);
    void Shoes(int number);
    void Hats(int number);
    void Eyeware(int number);

private:
    static int currentCode();

    void showTab(bool isExclusive);
    void choose(int code);
    void showChoice();
    void showHeroPickers();
    bool isDressing() const;
    void Institate_Hero(int code);
    void showTones();

    void resetClothesPanels();
    void slideIn(Ref<Object> panel);
    void slideAway(Ref<Object> panel);
    void openRack(const std::vector<Ref<ClothesRack>>& racks, int tab);
    void redress();

    Ref<HeroController> heroNow;
};
