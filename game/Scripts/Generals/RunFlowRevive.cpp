/*
 * Brings a crashed hero back into the same run, either for keys or without payment. HandleReborn
 * takes the price from nu, checks it against totalKey, pays it and starts a countdown;
 * RestatGameAfterAD goes straight to the revival. Both go through reviveHero and differ there only
 * in the function they hand it to restore the run's state: RebornGame does what ReBornGamaeAD does
 * and then adds one to timeSaveMe.
 */
#include "engine/animation/AnimationPlayer.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Popups/CountDownPopup.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/View/Results/RunReport.h"

namespace Modules {
namespace {

constexpr int kRevivePriceStep = 5;
constexpr int kHighestRevivePrice = 100;

/// 1, 5, 10, 15...
int priceAfter(int price) {
    // The first rise is one short, which takes 1 to 5 and keeps later prices on multiples of 5.
    // From 95 the price goes to 100 and stays there, since 105 is capped.
    const int rise = price < kRevivePriceStep ? kRevivePriceStep - 1 : kRevivePriceStep;
    return std::min(price + rise, kHighestRevivePrice);
}

void reviveHero(void (*restoreState)()) {
    HeroController& hero = runHero();
    hero.ResetItemUse();
    restoreState();
    // Time stands still behind the countdown, so a blend would leave the hero lying there.
    const float crossFade = std::exchange(hero.aniHero->crossFade, 0);
    hero.ReStart();
    hero.aniHero->crossFade = crossFade;
    PlayAudioClipFree(audioParReborn);
    clearTrackAround(hero.object().position());
    hero.statusHero = StatusHero::run;
    RunReport::keepRun(); // What the revive cost replaces the record kept at the crash.
}

} // namespace

bool HandleReborn() {
    timeSaveMe = std::exchange(nu, priceAfter(nu));
    Log::info("Samekey is {}", timeSaveMe);
    if (totalKey < timeSaveMe)
        return false;
    // Paid before reviveHero, whose last step keeps the run's record: currentRunRecord works out
    // the deducted keys from totalKey.
    totalKey -= timeSaveMe;
    reviveHero(RebornGame);
    CountDownPopup::Instance->StartCountDown();
    return true;
}

void RestatGameAfterAD() {
    reviveHero(ReBornGamaeAD);
}

void RebornGame() {
    ReBornGamaeAD();
    ++timeSaveMe;
}

void ReBornGamaeAD() {
    statusGame = StatusGame::play;
    useShield = usePower = useMagnet = useRocket = useTrampoline = false;
    useXPoint = useCable = useBonus = false;
    // A side hit may have left this factor at 0, which would hold the track still.
    speedAddMoreUse = 1;
    distanceEnemy = 1;
    // Cleared so that the next crash slides again, from a starting point of its own.
    runGameOverEffect = getPointFirst = false;
    setActiveIfPresent(panelCrackGlass, false);
}

} // namespace Modules
