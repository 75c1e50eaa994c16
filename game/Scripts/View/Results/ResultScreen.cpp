/*
 * Shows the outcome of a run and offers to double its coins in return for an ad. Redraw keeps a
 * copy of the score and the coins, posts the run and fills in counters, buttons and hero; the
 * doubling later works from those copies. A contest run gets its own panel and exit button, and
 * its score is not doubled. The player leaves either straight into another run or back to the
 * shell scene.
 */
#include "game/Scripts/View/Results/ResultScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Services/SharePopup.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunRecord.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/View/Results/RunEnd.h"
#include "game/Scripts/View/Results/RunReport.h"

using namespace Modules;

namespace {

constexpr int kDoublingAdSlot = 1;

void show(Ref<Text> label, double count) {
    label->setText(FormatString(count));
}

/// It names the run again, but spends and finds nothing more.
Trevanto::GameComplete doublingRecord() {
    Trevanto::GameComplete record = currentRunRecord();
    record.collectedShields = record.collectedBlasters = "0";
    record.deductedKeys = record.deductedShields = record.deductedBlasters = "0";
    // Matches DoubleTheCoins, which leaves the score label alone in a contest.
    record.doubleBonus = isContestRun() ? "coins" : "score_&_coins";
    record.recordId = newRecordId(); // It pays on top of the run's own.
    if (isContestRun())
        record.speed = "0";
    return record;
}

} // namespace

COMPONENT(ResultScreen, UISystem::Screen) {
    REQUIRED(Score_Txt, total_coins_collected, total_shields_collected, Magnet_Collected,
             Invisibility_Collected, Blaster_Collected, total_Coins, total_Shields, TotalKeys);
    REQUIRED(doubleCoinsAdBtn, doubleCoinScorePanel, doubleCoinPanel, playAgainBtn, homeBtn,
             eventBtn, camera1, heroStand);
    HANDLERS(DoubleCoin_Btnclick, ContinuePlaying_Btnclick, ReturnToHome_Btnclick, event_Btnclick,
             OnShareBtnClick, Setting_Btnclick);
}

void ResultScreen::Redraw() {
    // Both figures are copied before the run is posted, so the doubling does not depend on what
    // happens to the run's counters afterwards.
    CurrentScore = reportedScore();
    totalCollectedCoins = coinPlayer;
    RunReport::postFinishedRun();
    showCounters();
    showChoices();
    showHero();
    textScorePlay->setText("0");
}

void ResultScreen::Hide() {
    Screen::Hide();
    // The camera and the hero serve this screen only while it shows; showHero brings both back at
    // the next Redraw.
    camera1->setActive(false);
    myHero.remove();
}

void ResultScreen::showCounters() {
    show(Score_Txt, CurrentScore);
    show(total_coins_collected, coinPlayer);
    show(total_shields_collected, totalShieldCollected);
    show(Magnet_Collected, totalMagnetCollected);
    show(Invisibility_Collected, totalInvisibilityCollected);
    show(Blaster_Collected, totalBlasterCollected + BlasterCollectedfromAds);
    show(total_Coins, double(totalCoin));
    show(total_Shields, double(totalShields));
    show(TotalKeys, double(totalKey));
}

void ResultScreen::showChoices() {
    // The two groups are exact opposites, so one of the doubling panels shows and the other does
    // not. An ordinary run can be played again or left for home, while a contest run leads back
    // through eventBtn.
    for (const Ref<Object>& each : {doubleCoinScorePanel, playAgainBtn, homeBtn})
        each->setActive(!isContestRun());
    for (const Ref<Object>& each : {doubleCoinPanel, eventBtn})
        each->setActive(isContestRun());
    // Arms the doubling again for the new run, after DoubleTheCoins may have used it up for the
    // last one.
    doubleCoinsAdBtn->interactable = true;
}

void ResultScreen::showHero() {
    constexpr float kStartScale = 0.73f, kSeconds = 0.4f, kOvershoot = 2, kDelay = 0.1f;
    camera1->setActive(true);
    // The hero waits 0.1 seconds, then grows from 0.73 of full scale to 1 in 0.4 seconds; OutBack
    // carries him a little past full size before he settles.
    Tween::scale(this, myHero.show(heroStand, &HeroClips::aniRunNormal), 1, kSeconds)
        .from(kStartScale)
        .ease(Ease::OutBack, kOvershoot)
        .delay(kDelay);
}

void ResultScreen::DoubleCoin_Btnclick() {
    playButtonSound();
    // The button stays usable while the ad is offered, so a player who gets no reward can try
    // again.
    AdManager::offer(IsDoubleTheCoins, kDoublingAdSlot, {this, &ResultScreen::DoubleTheCoins});
}

// The exchange tests the button and switches it off in one step, so a second reward for the same
// run changes nothing.
void ResultScreen::DoubleTheCoins() {
    // The reward comes a moment after the ad, in which the player can have started the next run.
    if (!isActive || !std::exchange(doubleCoinsAdBtn->interactable, false))
        return;
    if (!isContestRun())
        show(Score_Txt, CurrentScore * 2);
    // With a score of 500 and 40 coins, an ordinary run now shows 1000 and 80, while totalCoin
    // grows by 40 and not by 80. A contest run keeps its 500 on show.
    totalCoin += totalCollectedCoins;
    show(total_coins_collected, double(totalCollectedCoins * 2));
    show(total_Coins, double(totalCoin));
    RunReport::postDoubling(doublingRecord());
}

void ResultScreen::ContinuePlaying_Btnclick() {
    // Hiding comes first, so the hero and his camera are gone before the next run begins.
    navigator().HideScreen();
    RunEnd::playAgain();
}

void ResultScreen::ReturnToHome_Btnclick() {
    // The next launch has a fresh pool made, so this one is given up here;
    // ContinuePlaying_Btnclick does not destroy it.
    poolTerrains->destroy();
    world().loadScene(kShellScene);
}

void ResultScreen::event_Btnclick() {
    // Set before the shell scene loads, because this flag is all that tells this exit from the
    // plain return home.
    isComeFromtheEventResultScreen = true;
    ReturnToHome_Btnclick();
}

void ResultScreen::OnShareBtnClick() {
    playButtonSound();
    service<platform::Sharing>().share(SharePopup::invitation(), {});
}
