/*
 * Shows the heroes in two tabs with a live preview of one of them. Opening a tab or choosing a
 * hero takes the same path: close the clothes panels, build the preview with Institate_Hero, then
 * mark the tile and set the arrows in showChoice. heroNow is that preview, replaced on each such
 * step, and the tone and clothes handlers work on it. Hero codes start at 1, while lists start at
 * 0, so the two differ by one.
 */
#include "game/Scripts/View/HeroLookPage/AvtarSelectionScreen.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SaveLoadData.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/View/HeroLookPage/ClothesRack.h"
#include "game/UISystem/AudioManager.h"

namespace {

// Codes 1 to 4 belong to the standard tab and higher ones to the exclusive tab.
constexpr int kLastStandardHero = 4;
// The samples stand in the preview when the chosen hero belongs to the other tab. Showing one does
// not choose it.
constexpr int kStandardSample = 1;
constexpr int kExclusiveSample = 8;
constexpr int kWithoutShadow = 2; // The page draws one.

struct Tone {
    std::string_view name;
    Profile_Img HeroLook::* swatch;
};

// The position is the tone number, which is stored as the current skin and also picks the toggle,
// so the order must match toneToggle.
constexpr Tone kTones[] = {{"Orange", &HeroLook::Orange_Profile_Img},
                           {"Brown", &HeroLook::Brown_Profile_Img},
                           {"Dark", &HeroLook::Dark_Profile_Img},
                           {"Pink", &HeroLook::Pink_Profile_Img},
                           {"White", &HeroLook::White_Profile_Img}};

} // namespace

COMPONENT(AvtarSelectionScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, pointBeginHero, standardSelectedImg,
             exclusiveSelectedImg, standard, exclusive, exclusiveAvatarContent, swipeHint, leftBU,
             rightBU, avatarListInSequence, portrait, deselectedAvatarSprite, SelectedAvatarSprite,
             skinTones, toneToggle, noAdsOutfitBtn, adsOutfitBtn, standardClothes, girlClothes,
             boyClothes, standardRack, exclusiveRack, boyHatToggle);
    HANDLERS(Back, ShowStandardPanel, ShowExclusivePanel, ClickOnCharacterBU, Left_Click_Btn,
             Right_Click_Btn, OnExclusiveAvatarScroll, ChangeSkin, AdOutfitBuClick, OutfitBuClick,
             StandardCloseBuClick, GirlsCloseBuClick, BoysCloseBuClick, ChangeTopPanel,
             ChangeTopPanelExclusive, UpperClothes, LowerClothes, Shoes, Hats, Eyeware);
}

void AvtarSelectionScreen::Show() {
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    for (size_t i = 0; i < portrait.size(); ++i) {
        // Emptied first, so that showing the screen again does not put a second figure in the same
        // frame. The first frame holds hero 1.
        portrait[i]->destroyChildren();
        makeFigure(heroTemplate(std::to_string(i + 1)), portrait[i], kWithoutShadow);
    }
    ShowStandardPanel();
}

void AvtarSelectionScreen::Hide() {
    Screen::Hide();
    // Leaves no panel or half-finished tone slide behind for the next show.
    resetClothesPanels();
    exclusive->setActive(false);
    pointBeginHero->destroyChildren();
    for (const Ref<Object>& each : portrait)
        each->destroyChildren();
}

void AvtarSelectionScreen::Back() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}

void AvtarSelectionScreen::ClickOnCharacterBU(int code) {
    AudioManager::Instance()->ButtonClick();
    choose(code);
}

void AvtarSelectionScreen::Left_Click_Btn() {
    if (currentCode() > 1)
        ClickOnCharacterBU(currentCode() - 1);
}

void AvtarSelectionScreen::Right_Click_Btn() {
    // The upper bound is the whole hero list, though showHeroPickers hides this arrow from hero 4
    // on.
    if (currentCode() < int(Modules::listHeroUse.size()))
        ClickOnCharacterBU(currentCode() + 1);
}

void AvtarSelectionScreen::OnExclusiveAvatarScroll() {
    constexpr float kSwipedFarEnough = -165;
    // The content moves to negative x as it is swiped: at -100 the hint still shows, at -200 it is
    // gone.
    swipeHint->setActive(!isDressing() &&
                         exclusiveAvatarContent->anchoredPosition().x > kSwipedFarEnough);
}

void AvtarSelectionScreen::ChangeSkin(const std::string& tone) {
    AudioManager::Instance()->ButtonClick();
    SaveLoadData::SaveData("SkinTone", tone, false);
    const Tone* found = std::ranges::find(kTones, tone, &Tone::name);
    // The index in kTones becomes the number, so "Dark" gives 2. A name that is not listed falls
    // back to 0, the first tone.
    Modules::currentSkin = found == std::end(kTones) ? 0 : int(found - kTones);
    engine::preferences().setInt(Modules::kSkinKey, Modules::currentSkin);
    engine::preferences().commit();
    dressAsChosen(*heroNow);
    showTones();
}

int AvtarSelectionScreen::currentCode() {
    return Modules::IntParseFast(chosenHeroTemplate()->idHero);
}

void AvtarSelectionScreen::showTab(bool isExclusive) {
    PlayComponentAnimation();
    resetClothesPanels();
    standardSelectedImg->setActive(!isExclusive);
    standard->setActive(!isExclusive);
    exclusiveSelectedImg->setActive(isExclusive);
    exclusive->setActive(isExclusive);
    // With hero 6 chosen, the standard tab previews hero 1 and the exclusive tab previews hero 6.
    // The stored choice stays 6 in both.
    const bool isChoiceOnThisTab = isExclusive == (currentCode() > kLastStandardHero);
    Institate_Hero(isChoiceOnThisTab ? currentCode()
                   : isExclusive     ? kExclusiveSample
                                     : kStandardSample);
    showChoice();
}

void AvtarSelectionScreen::choose(int code) {
    // Stored before anything is redrawn, because showChoice asks currentCode which hero is chosen.
    Modules::codeHeroUse = std::to_string(code);
    Modules::SaveBodyHero();
    resetClothesPanels();
    Institate_Hero(code);
    showChoice();
}

void AvtarSelectionScreen::showChoice() {
    // The code counts up with the tiles from 1, so the third tile is compared with 3. Every tile
    // is set, which also clears the former mark.
    for (int code = 1; const Ref<Image>& tile : avatarListInSequence)
        tile->sprite = code++ == currentCode() ? SelectedAvatarSprite : deselectedAvatarSprite;
    showHeroPickers();
}

/// The arrows and the swipe hint stand above the hero lists, where a clothes panel would not hide
/// them.
void AvtarSelectionScreen::showHeroPickers() {
    // While no panel is open, hero 1 has only the right arrow and hero 4 only the left.
    leftBU->setActive(!isDressing() && currentCode() > 1);
    rightBU->setActive(!isDressing() && currentCode() < kLastStandardHero);
    OnExclusiveAvatarScroll();
}

bool AvtarSelectionScreen::isDressing() const {
    // A panel that is sliding out still counts, as it is active until its slide ends.
    return standardClothes->isActive() || girlClothes->isActive() || boyClothes->isActive();
}

void AvtarSelectionScreen::Institate_Hero(int code) {
    pointBeginHero->destroyChildren();
    // Everything below works on the new figure: it has to be replaced before it is dressed and
    // before showTones reads its swatches.
    heroNow = makeFigure(heroTemplate(std::to_string(code)), pointBeginHero, kWithoutShadow);
    heroNow->CallAniMenu(heroNow->aniIdleMenu, 1);
    dressAsChosen(*heroNow);
    showTones();
}

void AvtarSelectionScreen::showTones() {
    // Each toggle looks up the tone of the same index, so there may be no more toggles than the
    // five tones.
    for (size_t i = 0; i < toneToggle.size(); ++i) {
        Toggle& toggle = *toneToggle[i];
        // The swatch pictures come from the previewed hero, so they change with it.
        const Profile_Img& swatch = (*heroNow).*kTones[i].swatch;
        toggle.isOn = int(i) == Modules::currentSkin;
        toggle.object().get<Image>()->sprite =
            toggle.isOn ? swatch.SelectedImg : swatch.UnselectedImg;
    }
}
