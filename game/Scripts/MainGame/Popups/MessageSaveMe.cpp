/*
 * Offers a crashed hero another go and sees that one outcome follows. StartShowMessage saves the
 * run, lays out the buttons and starts a countdown that onStep works off. The keys, the ad, a tap
 * outside and the end of the countdown each call close() first and then revive the hero or end the
 * run. mesShow says whether the countdown is running; totalTime and tunTime count steps, not
 * seconds.
 */
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/AdsManager/Classic/Recorder.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"
#include "game/Scripts/View/Results/RunReport.h"
#include "game/UISystem/ViewController.h"

namespace {

constexpr int kContestCooldown = 10;
constexpr int kAdSlot = 5;
constexpr float kSadHeroDelay = 0.4f;
constexpr float kSadHeroScale = 170;

// Decides both the look of the box and what the end of the countdown means: a revive where this
// holds, the end of the run elsewhere.
bool revivesForFree() {
    return Modules::isMultiPlayer || Modules::isContestRun();
}

} // namespace

COMPONENT(MessageSaveMe, Component) {
    REQUIRED(iconCooldown, timerTxt, textKey, textKey2, totalTextKey, textSaveMe, AdBU, coolDownTxt,
             normalBtns, eventBtns, pauseBtn, savemeBtn1, savemeBtn2, parentCharacter, window,
             standIn, butShareVideo);
    FIELDS(timeCooldown, pointHero, angleHero);
    HANDLERS(ButtonSaveMeClick, Ad_BU, PanelOutsideClick);
}

void MessageSaveMe::onCreate() {
    Instance = this;
}

void MessageSaveMe::StartShowMessage() {
    RunReport::keepRun(); // The player may leave the game here, and the run is still paid.
    // close() gives the pause button back, so every way out of the box must go through it.
    pauseBtn->interactable = false;
    AdBU->get<AnimationPlayer>()->setEnabled(!Modules::isMultiPlayer);
    Modules::SetStatusButShareVideo(butShareVideo);
    showChoices();
    startCountdown();
    standIn->setActive(!revivesForFree());
    if (!revivesForFree())
        start(showSadHero());
}

// The stand-in fills the stage until the box has opened and settled.
Routine MessageSaveMe::showSadHero() {
    // Clears any copy left from an earlier showing before a new one is made.
    parentCharacter->destroyChildren();
    co_await waitUntil([this] {
        // The squared distance from full scale must fall below 1e-10, which means the scale is
        // within about 0.00001 of 1.
        const Vec3 off = window->localScale() - Vec3(1);
        return glm::dot(off, off) < 1e-10f;
    });
    co_await waitSeconds(kSadHeroDelay);
    standIn->setActive(false);
    HeroController& hero = makePreviewHero(parentCharacter);
    hero.CallAniMenu(hero.aniSad, 1, true);
    hero.object().setLocalPosition(pointHero);
    hero.object().setLocalAngles(angleHero);
    hero.object().setLocalScale(kSadHeroScale);
}

void MessageSaveMe::showChoices() {
    coolDownTxt->setActive(revivesForFree());
    normalBtns->setActive(!revivesForFree());
    // A match shows neither set of buttons: its normal ones are off because the revive is free,
    // and these are for contests alone.
    eventBtns->setActive(Modules::isContestRun() && !Modules::isMultiPlayer);
    showTitle(textSaveMe, AllLanguages::playSaveMe);
    showTitle(totalTextKey, Modules::FormatString(double(Modules::totalKey)));
    textKey->format("{}", Modules::nu);
    textKey2->format("{}", Modules::nu);
    // Both buttons are made usable again each time the box is shown.
    savemeBtn1->interactable = savemeBtn2->interactable = true;
}

void MessageSaveMe::startCountdown() {
    // A contest counts 10 seconds and other runs timeCooldown, converted here into steps.
    totalTime =
        Modules::SecondsToTimePerFrame(Modules::isContestRun() ? kContestCooldown : timeCooldown);
    tunTime = 0;
    mesShow = true;
    showCountdown();
}

void MessageSaveMe::showCountdown() {
    const int stepsLeft = totalTime - tunTime;
    // The ring empties from 1 to 0: with 200 steps in all and 50 taken, 150 / 200 gives 0.75. The
    // max keeps a total of 0 from dividing by zero.
    iconCooldown->fillAmount = float(stepsLeft) / float(std::max(totalTime, 1));
    timerTxt->format("{}", Modules::SecondsShownFor(stepsLeft));
}

void MessageSaveMe::onStep() {
    if (!mesShow)
        return;
    // The empty ring stays for one step before the outcome: with a total of 3, the third step
    // shows 0 and the fourth closes the box.
    if (tunTime < totalTime) {
        ++tunTime;
        showCountdown();
        return;
    }
    // Clears mesShow, so the outcome below comes only once.
    close();
    if (revivesForFree())
        Modules::RestatGameAfterAD();
    else
        Modules::HandleGameOver();
}

void MessageSaveMe::ButtonSaveMeClick() {
    close();
    Modules::playButtonSound();
    // HandleReborn reports whether the revive went through; if not, the run ends as though it had
    // been refused.
    if (!Modules::HandleReborn())
        Modules::HandleGameOver();
}

// An ad that does not pay, or none to show, leaves the box open and still: the keys and the tap
// outside decide.
void MessageSaveMe::Ad_BU() {
    // Stops onStep, so the countdown cannot end the run while the ad is playing.
    mesShow = false;
    tunTime = 0;
    if (totalTime == 0)
        return;
    // Set before the ad is offered, because onFocus would otherwise pause the run when the ad
    // takes the focus.
    AdManager::IsAdvertisementOutOffFocus = true;
    AdManager::offer(AdManager::isSaveme, kAdSlot, {this, &MessageSaveMe::OnAdWatched});
}

void MessageSaveMe::OnAdWatched() {
    if (!object().isActiveInScene()) // A contest has ended the run behind the ad.
        return;
    close();
    ++Modules::BlasterCollectedfromAds;
    // The total is raised and shown in one step, so the label holds the new number.
    Modules::textTotalBlaster->setText(Modules::FormatString(double(++Modules::totalBlaster)));
    AdReports::sendAdsReward({.ads_in = Trevanto::Ads::reborn, .blaster = 1});
    navigator().HidePopup(PopupName::PauseMenu);
    // Time is stopped before the run is restarted, so the hero is back but still until the count
    // reaches ResumeGame.
    CountDownPopup::Instance->StartCountDown();
    Modules::RestatGameAfterAD();
}

void MessageSaveMe::PanelOutsideClick() {
    // In a match a tap outside is ignored, and the countdown goes on to its free revive.
    if (Modules::isMultiPlayer)
        return;
    close();
    Modules::HandleGameOver();
    // Puts the price of a revive back to its lowest, 1 key by the rule in MessageBuyKeys.
    Modules::timeSaveMe = 0;
}

// Also called by resetOverlay when the page resets, so it has to work whether or not the box is
// open.
void MessageSaveMe::close() {
    mesShow = false;
    pauseBtn->interactable = true;
    parentCharacter->destroyChildren();
    object().setActive(false);
}
