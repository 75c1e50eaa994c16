/*
 * Gives the store pages their totals, payment and exits. showTotals fills the counters from the
 * shared wallet, and pay lowers the coin total, saves it and redraws it. Each exit hides the
 * container or hands it over, and leaves the next step to RunEnd.
 */
#include "game/Scripts/OtherPage/ClassicStorePage.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Widgets/EffectUpScore.h"
#include "game/Scripts/OtherPage/Ranking/PageAchievement.h"
#include "game/Scripts/View/Results/RunEnd.h"

using namespace Modules;

COMPONENT(ClassicStorePage, Component) {
    REQUIRED(container, textKey, textCoin, textHighScore);
    HANDLERS(ButtonPlayClick, ButtonGoHomeClick, ButtonRankClick);
}

void ClassicStorePage::onFrame() {
    if (takeBackPress())
        ButtonGoHomeClick();
}

void ClassicStorePage::showTotals() {
    UpdateCoins();
    UpdateKeys();
    textHighScore->StartEffect(float(totalScore));
}

void ClassicStorePage::UpdateCoins() {
    textCoin->setText(FormatString(double(totalCoin)));
}

void ClassicStorePage::UpdateKeys() {
    textKey->setText(FormatString(double(totalKey)));
}

// The balance isn't checked here, so a caller must compare the price first, as
// Shelf::ButtonCoinClick does.
void ClassicStorePage::pay(std::int64_t price) {
    totalCoin -= price;
    SaveCoin();
    UpdateCoins();
}

void ClassicStorePage::ButtonPlayClick() {
    container->setActive(false);
    // playSound is virtual, so a derived page can choose its own sound without replacing this
    // method.
    RunEnd::playAgain(playSound());
}

const Asset<Sound>& ClassicStorePage::playSound() const {
    return audioTapPlay;
}

void ClassicStorePage::ButtonGoHomeClick() {
    playButtonSound();
    container->setActive(false);
    RunEnd::returnToMenu();
}

void ClassicStorePage::ButtonRankClick() {
    RunEnd::turnTo<PageAchievement>(containAchievement, container);
}
