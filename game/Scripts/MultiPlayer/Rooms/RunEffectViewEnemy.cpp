/*
 * Drives the panel of a view match from waiting to verdict. ResetView must come before each match,
 * since it clears statusRun, which lets StartView act once. StartView shows the verdict and counts
 * the win or loss; a win may also reach a milestone, whose coins and title are left in bonusCoins
 * and stringTitle.
 */
#include "game/Scripts/MultiPlayer/Rooms/RunEffectViewEnemy.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(RunEffectViewEnemy, Component) {
    REQUIRED(textMessage, avatarEnemy, imageCheck, imageLoading);
    FIELDS(colorWin, colorLose, audioEffect);
    HANDLERS(HideEffect);
}

namespace {

constexpr int kMostCountedWins = 100;

// Clears the other triggers first, since one that was set but not yet used by the animator could
// still fire after the new one.
void setTriggers(Animator& animator, std::string_view set) {
    for (const std::string trigger : {"TriWin", "TriLose", "TriClose"})
        if (trigger != set)
            animator.resetTrigger(trigger);
    animator.setTrigger(std::string(set));
}

} // namespace

// Finds the milestone that a win total has reached but that is not yet paid. bonusWin, from 0 to
// 3, also picks the amount, so skipped milestones are made up for: win 30 pays 10000 after both
// earlier ones, 15000 after the first and 16000 after none, always 16000 in sum. Ranges rather
// than exact totals let a late count pay too: 12 wins with 0 paid gives 6000.
std::optional<RunEffectViewEnemy::Milestone> RunEffectViewEnemy::milestoneFor(int totalWin,
                                                                              int bonusWin) {
    constexpr int kThirty[] = {16000, 15000, 10000}, kTen[] = {6000, 5000};
    if (totalWin >= 30 && bonusWin <= 2)
        return Milestone{kThirty[bonusWin], "30", 3};
    if (totalWin >= 10 && totalWin < 30 && bonusWin <= 1)
        return Milestone{kTen[bonusWin], "10", 2};
    if (totalWin >= 3 && totalWin < 10 && bonusWin == 0)
        return Milestone{1000, "3", 1};
    return std::nullopt;
}

void RunEffectViewEnemy::ResetView() {
    avatarEnemy->sprite = Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar : Modules::iconAvatarNull;
    setTriggers(*object().get<Animator>(), "TriClose");
    textMessage->setText("");
    imageCheck->sprite = {};
    imageCheck->setEnabled(false);
    imageLoading->setActive(true);
    statusRun = false;
}

void RunEffectViewEnemy::StartView(bool gameWin) {
    // The first verdict stands. When the other player leaves, OnPlayerLeftRoom reports a win and
    // then leaves the room, and the StartView(false) that endView may make after that must not
    // turn it into a loss.
    if (std::exchange(statusRun, true))
        return;
    setTriggers(*object().get<Animator>(), gameWin ? "TriWin" : "TriLose");
    mesWin = gameWin;
    showVerdict(gameWin);
    // Cleared first, as countWin fills these two at a milestone and otherwise leaves them alone.
    bonusCoins = 0;
    stringTitle.clear();
    if (gameWin) {
        ++Modules::winNow;
        countWin();
    } else {
        ++Modules::loseNow;
    }
    Modules::PlayAudioClipFree(audioEffect);
}

void RunEffectViewEnemy::showVerdict(bool gameWin) {
    const auto& top = gameWin ? AllLanguages::playWinTop : AllLanguages::playLoseTop;
    const auto& down = gameWin ? AllLanguages::playWinDown : AllLanguages::playLoseDown;
    showTitle(textMessage, top.now() + "\n" + down.now());
    textMessage->color = gameWin ? colorWin : colorLose;
}

void RunEffectViewEnemy::countWin() {
    // At 100 the stored total stops, while winNow goes on counting in StartView.
    if (Modules::totalWin >= kMostCountedWins)
        return;
    // Counted before the lookup, so the third win asks for 3 and pays 1000 if nothing was paid
    // yet.
    if (const auto paid = milestoneFor(++Modules::totalWin, Modules::bonusWin)) {
        bonusCoins = paid->bonus;
        stringTitle = engine::replaceAll(AllLanguages::playWinXTimes.now(), "?", paid->wins);
        Modules::bonusWin = paid->bonusWin;
    }
    // Saved without a milestone too, because totalWin has changed.
    Modules::SaveBonusWinFirst();
}
