#pragma once

#include "game/Prelude.h"

/// A skin-tone swatch in its two states.
struct Profile_Img {
    Asset<Sprite> UnselectedImg;
    Asset<Sprite> SelectedImg;
};
RECORD(Profile_Img, UnselectedImg, SelectedImg)

/// Who a hero is and what it wears: the part of HeroController that the pages work with.
class HeroLook : public Component {
public:
    std::string idHero = "001";
    std::string codeBody = "N01"; ///< Chooses the attachment row of each power-up model.
    float costHero = 10000;
    int noteHero = 0; ///< The index of its description in the classic tables.
    Asset<Sprite> iconSale;
    bool isExclusive = false;
    bool isGirl = false;
    std::vector<Ref<Object>> listObjectHide; ///< Props of the menu pose, put away for the run.
    Ref<Object> modelIdelStun, modelIdelWin, modelIdelLose;
    Vec3 pointShowHero{0};

    /// The skin. Every copy of a hero shares it, so a tone shows everywhere at once.
    Asset<Material> CurrentMaterial;
    Color Brown_Texure, White_Texure, Pink_Texure, Dark_Texure, Orange_Texure;
    Profile_Img Brown_Profile_Img, White_Profile_Img, Pink_Profile_Img, Dark_Profile_Img,
        Orange_Profile_Img;

    using Wardrobe = std::vector<Ref<Object>>;
    Wardrobe upperClothes, lowerClothes, shoes, hats, eyewares;

    // For previews: these show the one item and hide the others.

    void ActiveUpperClothes(int clotheNumber) { showOnly(upperClothes, clotheNumber); }
    void ActiveLowerClothes(int clotheNumber) { showOnly(lowerClothes, clotheNumber); }
    void ActiveShoes(int shoesNumber) { showOnly(shoes, shoesNumber); }
    void ActiveHats(int hatsNumber) { showOnly(hats, hatsNumber); }
    void ActiveEyeware(int eyewareNumber) { showOnly(eyewares, eyewareNumber); }

    // For the run: these destroy the others.

    void ShowUpperClothesInGame(int clotheNumber) { keepOnly(upperClothes, clotheNumber); }
    void ShowLowerCLotheInGame(int clotheNumber) { keepOnly(lowerClothes, clotheNumber); }
    void ShowShoesInGame(int shoesNumber) { keepOnly(shoes, shoesNumber); }
    void ShowHatsInGame(int hatsNumber) { keepOnly(hats, hatsNumber); }
    void ShowEyewareInGmae(int eyewareNumber) { keepOnly(eyewares, eyewareNumber); }

private:
    /// An index outside the list shows nothing.
    static void showOnly(const Wardrobe& items, int chosen);
    static void keepOnly(const Wardrobe& items, int chosen);
};
