// The hoverboard, which a double tap puts on.

#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Hero/SkisController.h"
#include "game/Scripts/MainGame/RunQueries.h"

namespace {

// The fallback serves when no board in the list carries the chosen code.
Ref<Object> chosenBoardOr(Ref<Object> fallback) {
    for (const Ref<Object>& board : Modules::listSkisUse)
        if (board->get<SkisController>()->idSkis == Modules::codeSkisUse)
            return board;
    return fallback;
}

} // namespace

bool HeroController::CheckAniAllowSkis() const {
    return !Modules::useShield && !Run::isAloft();
}

bool HeroController::canSpendBoard() const {
    // During the tutorial, boards cannot be spent up to and including the board lesson. In that
    // lesson itself UseSkis takes its first branch, which leaves the stock alone.
    const bool isTooEarly = Modules::isTutorialPending() && Modules::stepGuide <= kBoardLesson;
    return Run::isPlaying() && !Modules::useBonus && CheckAniAllowSkis() &&
           Modules::totalShields > 0 && !isTooEarly;
}

void HeroController::UseSkis() {
    if (Run::isPlaying() && Modules::isTutorialPending() && Modules::stepGuide == kBoardLesson) {
        passBoardLesson();
        rideBoard(); // The lesson's board is free.
    } else if (canSpendBoard()) {
        spendBoard();
    }
}

void HeroController::UseSkiinMultiPlayer() {
    if (Modules::SkisCountForMultiPlyaer <= 0)
        return;
    --Modules::SkisCountForMultiPlyaer;
    rideBoard();
}

// CheckEffectBonusDone calls this after it clears useBonus and sets play, because canSpendBoard
// refuses until both are done.
void HeroController::UseShieldAfetrComeFromTheScerectPassege() {
    if (canSpendBoard())
        spendBoard();
}

// Both counters change before SaveSkis, so the save comes after the spending.
void HeroController::spendBoard() {
    ++Modules::deductedShield;
    --Modules::totalShields;
    Modules::SaveSkis();
    rideBoard();
}

void HeroController::rideBoard() {
    Modules::PlayAudioClipFree(Modules::audioUpSkis);
    Modules::useShield = true;
    Run::setShown(EffectSkis, true);
    showSlot(TypeItems::shield);
    skisNow = wear(chosenBoardOr(mySkis), "Skis");
    // Turns runNormal into runSkis, or runMagnet into runSkisMagnet. It gives false for a kind
    // without a board variant, or when the hero is on a board already.
    const bool hasKindChanged = setBoardKind(true);
    if (aniCallSkis) {
        playOnce(aniCallSkis, TypeAniRun::callSkis);
    } else {
        restoreTrackSpeed();
        // An unchanged kind has its run clip already, so nothing is restarted.
        if (hasKindChanged)
            playRunClip();
    }
    ResetDown(false, false);
}

// useShield falls before SetAniRemoveSkis runs, so whatever that reads sees a hero without a
// board. Passing false leaves the choice of the next clip to the caller.
void HeroController::RemoveSkisItem(bool setAni) {
    Modules::useShield = false;
    takeOff("Skis");
    Run::setShown(EffectSkis, false);
    if (setAni)
        SetAniRemoveSkis();
}
