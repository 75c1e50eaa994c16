/*
 * Runs the clothes half of the hero screen: it slides a panel in or out, opens one rack of items
 * in it and stores what the player picks. A standard hero uses the standard panel, an exclusive
 * one the girl's or the boy's. Each pick is stored first and then put on the preview by redress.
 * Whether a panel is active also decides if the hero arrows show, so panels are switched before
 * showHeroPickers is called.
 */
#include "engine/storage/Storage.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/View/HeroLookPage/AvtarSelectionScreen.h"
#include "game/Scripts/View/HeroLookPage/ClothesRack.h"
#include "game/UISystem/AudioManager.h"

using engine::Ease, engine::Tween;

namespace {

// Holds 1 once the ad has been paid for; resetClothesPanels takes any other value as locked.
constexpr std::string_view kUnlockedKey = "outfitadCount";
constexpr int kAdSlot = 5;
constexpr float kPanelHiddenY = -750;
constexpr float kTonesHiddenX = 369;
constexpr int kGirlOutfitTab = 0;
// Both exclusive panels share the list exclusiveRack, so the boy's outfit tab is number 2 there
// and not 0.
constexpr int kBoyOutfitTab = 2;

} // namespace

void AvtarSelectionScreen::AdOutfitBuClick() {
    AudioManager::Instance()->ButtonClick();
    // The unlock is committed before the covering button goes, so it outlasts the session.
    const auto unlock = [this] {
        engine::preferences().setInt(kUnlockedKey, 1);
        engine::preferences().commit();
        adsOutfitBtn->setActive(false);
    };
    AdManager::offer(Modules::isWatchOutfitAd, kAdSlot, {this, unlock});
}

void AvtarSelectionScreen::OutfitBuClick() {
    if (!heroNow->isExclusive) {
        // The tones make room for the standard panel only; the exclusive panels leave them in
        // place.
        Tween::moveLocalX(this, skinTones, kTonesHiddenX, 0.3f);
        slideIn(standardClothes);
        ChangeTopPanel(0);
    } else {
        slideIn(heroNow->isGirl ? girlClothes : boyClothes);
        ChangeTopPanelExclusive(heroNow->isGirl ? kGirlOutfitTab : kBoyOutfitTab);
    }
    boyHatToggle->interactable = !wearsHood(*heroNow);
}

void AvtarSelectionScreen::StandardCloseBuClick() {
    Tween::moveLocalX(this, skinTones, 0, 0.4f);
    slideAway(standardClothes);
}

// Exclusive heroes keep their upper clothes in a girl's or a boy's record of their own, so a pick
// for one kind leaves the standard heroes' choice alone. Hats are split the same way.
void AvtarSelectionScreen::UpperClothes(int number) {
    if (!heroNow->isExclusive)
        Modules::SaveUpperClothesData(number);
    else
        (heroNow->isGirl ? Modules::SaveGirlClothesData : Modules::SaveBoyClothesData)(number);
    redress();
}

void AvtarSelectionScreen::LowerClothes(int number) {
    Modules::SaveLowerClothesData(number);
    redress();
}

void AvtarSelectionScreen::Shoes(int number) {
    Modules::SaveShoesData(number);
    redress();
}

void AvtarSelectionScreen::Hats(int number) {
    if (!heroNow->isExclusive)
        Modules::SaveHatsData(number);
    else
        (heroNow->isGirl ? Modules::SaveGirlHatData : Modules::SaveBoyHatData)(number);
    redress();
}

void AvtarSelectionScreen::Eyeware(int number) {
    Modules::SaveEyewareData(number);
    redress();
}

void AvtarSelectionScreen::resetClothesPanels() {
    for (const Ref<Object>& panel : {standardClothes, girlClothes, boyClothes})
        panel->setActive(false);
    // A slide still under way would go on moving the tones after they are put back at x 0.
    Tween::killAll(skinTones);
    skinTones->setAnchoredPosition({0, skinTones->anchoredPosition().y});
    noAdsOutfitBtn->setActive(true);
    const bool isLocked = engine::preferences().getInt(kUnlockedKey) != 1;
    adsOutfitBtn->setActive(isLocked); // It covers the other.
}

void AvtarSelectionScreen::slideIn(Ref<Object> panel) {
    // A slide-out that is still running would switch the panel off again when it ends.
    Tween::killAll(panel);
    panel->setActive(true);
    showHeroPickers();
    panel->getBelow<Toggle>()->setOn(true);
    // Starts from below at -750 each time, wherever an interrupted slide left the panel.
    Tween::moveLocalY(this, panel, 0, 0.3f).from(kPanelHiddenY).ease(Ease::Linear);
}

void AvtarSelectionScreen::slideAway(Ref<Object> panel) {
    AudioManager::Instance()->ButtonClick();
    Tween::moveLocalY(this, panel, kPanelHiddenY, 0.2f)
        .ease(Ease::Linear)
        .onComplete([this, panel] {
            // The panel stays active until the slide ends. Only then does isDressing turn false
            // and let the arrows return.
            panel->setActive(false);
            showHeroPickers();
        });
}

void AvtarSelectionScreen::openRack(const std::vector<Ref<ClothesRack>>& racks, int tab) {
    AudioManager::Instance()->ButtonClick();
    // A rack empties its stands when it is switched off, so the figures of one tab at most are
    // kept. A tab number outside the list leaves them all closed.
    for (const Ref<ClothesRack>& rack : racks)
        rack->object().setActive(false);
    if (tab >= 0 && tab < int(racks.size()))
        racks[size_t(tab)]->open(*heroNow);
}

void AvtarSelectionScreen::redress() {
    AudioManager::Instance()->ButtonClick();
    dressAsChosen(*heroNow);
    // Checked after every change, since the answer can differ with the new clothes.
    boyHatToggle->interactable = !wearsHood(*heroNow);
}
