/*
 * Opens mystery boxes in a cycle of two taps, steered by openDone and allowTap. CallStart lays out
 * a closed box, the first tap runs openBox, and a timer then has CreateItemBonus draw, pay and
 * show the prize. The next tap starts over with CallStart while boxes are left, or else leaves for
 * the page named in nextPageOpenBox.
 */
#include "game/Scripts/OtherPage/RunEnd/PageOpenMysteryBox.h"

#include "engine/animation/Animator.h"
#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/OtherPage/Ranking/PageAchievement.h"
#include "game/Scripts/OtherPage/RunEnd/ItemBonusInformation.h"
#include "game/Scripts/OtherPage/Shop/PageShopItems.h"
#include "game/Scripts/View/Results/RunEnd.h"
#include "game/Scripts/View/Results/RunReport.h"

using namespace Modules;

namespace {

constexpr float kBurstSeconds = 0.4f;
// Taps count again after this time, so timeCreateItem has to be shorter: a tap that came before
// openDone is set would open the box a second time.
constexpr float kOpeningSeconds = 1;
/// Where each prize's share of a hundred draws ends.
constexpr std::array kBandEnds{40, 60, 75, 90, 100};

// The prize is the first band whose end lies above the draw: 39 gives prize 0, 40 gives prize 1
// and 99 gives prize 4. A draw has to stay below 100, or it would fall past the last band.
Prize drawPrize() {
    return Prize(std::ranges::upper_bound(kBandEnds, Random::range(0, kBandEnds.back())) -
                 kBandEnds.begin());
}

} // namespace

COMPONENT(PageOpenMysteryBox, Component) {
    REQUIRED(listItemBonus, mysteryBox, effectAura, stage, containAura, containItemBonus, textKey,
             textCoin, textBox, textStatus, textTitleItem, textNoteItem);
    FIELDS(effectExplosion, timeCreateItem);
    HANDLERS(TapScene);
}

void PageOpenMysteryBox::CallStart() {
    openDone = false;
    allowTap = true;
    showWallet();
    textBox->format("{}", totalMysteryBox);
    // CallStart runs again for each further box, so the copies made for the one before must go
    // first.
    for (const Ref<Object>& parent : {stage, containAura, containItemBonus})
        parent->destroyChildren();
    mysteryBoxUse = instantiate(mysteryBox, stage);
    effectAuraUse = instantiate(effectAura, containAura);
    textTitleItem->object().setActive(false);
    textNoteItem->object().setActive(false);
    showTitle(textStatus, AllLanguages::otherTapOpen);
}

void PageOpenMysteryBox::onFrame() {
    if (takeBackPress())
        TapScene();
}

void PageOpenMysteryBox::TapScene() {
    if (!allowTap)
        return;
    if (!openDone)
        return openBox();
    playButtonSound();
    if (totalMysteryBox > 0)
        CallStart();
    else
        leave();
}

void PageOpenMysteryBox::openBox() {
    allowTap = false;
    PlayAudioClipFree(audioOpenBox);
    mysteryBoxUse->get<Animator>()->setTrigger("TriOpen");
    // The delay leaves the opening animation time to show before the box goes.
    mysteryBoxUse->destroy(kBurstSeconds);
    if (effectExplosion)
        instantiate(effectExplosion, stage);
    invoke(&PageOpenMysteryBox::CreateItemBonus, timeCreateItem);
    invoke(&PageOpenMysteryBox::AllowClickTap, kOpeningSeconds);
}

void PageOpenMysteryBox::CreateItemBonus() {
    const Prize prize = drawPrize();
    const auto info =
        instantiate(listItemBonus.at(size_t(prize)), containItemBonus).get<ItemBonusInformation>();
    for (const Ref<Object>& each : {effectAuraUse, containItemBonus})
        each->get<Animator>()->setTrigger("TriOpen");

    // The title shows the amount that payPrize returns, which is not necessarily the one drawn.
    const int amount = payPrize(prize, info->drawAmount(), RunReport::creditLocally);
    showWallet();
    textTitleItem->object().setActive(true);
    textNoteItem->object().setActive(true);
    // Prizes after Keys in the enum read as "3x" and the name, the others as "3" and the name.
    showTitle(textTitleItem, fmt::format("{}{} {}", amount, prize > Prize::Keys ? "x" : "",
                                         AllLanguages::otherNameItemBonus[info->indexInfo].now()));
    showNote(textNoteItem, AllLanguages::otherInfoItemBonus[info->indexInfo]);

    // A box bought in the shop comes here without raising the count, which may then be 0 already
    // and must not go below it. The label textBox still includes this box until the next
    // CallStart.
    totalMysteryBox = std::max(totalMysteryBox - 1, 0);
    showTitle(textStatus, AllLanguages::otherTapContinue);
    openDone = true;
}

void PageOpenMysteryBox::showWallet() {
    textKey->setText(FormatString(double(totalKey)));
    textCoin->setText(FormatString(double(totalCoin)));
}

void PageOpenMysteryBox::leave() {
    // With any other name in nextPageOpenBox, this page just closes.
    if (nextPageOpenBox == "ShowAchievement")
        RunEnd::openPage<PageAchievement>(containAchievement);
    else if (nextPageOpenBox == PageShopItems::kPageName)
        RunEnd::openPage<PageShopItems>(containShopItem);
    containOpenBox->setActive(false);
}
