/*
 * Closes a view match on screen: it swaps the play interface for the win or lose banner, poses a
 * hero model to match and opens the result box. mesWin picks the variant at each of these steps.
 * Clearing startViewOnline at the end makes ViewFrames::capture return nothing from then on.
 */
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MultiPlayer/Rooms/ColorBGWinLose.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageResultOnline.h"
#include "game/Scripts/MultiPlayer/Rooms/RunEffectViewEnemy.h"

// The end of a view match: the banner, the hero in the pose of its verdict, and the result box.

void RunEffectViewEnemy::HideEffect() {
    object().setActive(false);
    if (Modules::panelHighScoreNow)
        Modules::panelHighScoreNow->setActive(true);
    // Only a win stops the hero here; after a loss this step is skipped.
    if (mesWin && Modules::mainCharacter)
        runHero().SetStopGame();
    if (PageMainGame::Instance)
        PageMainGame::Instance->containUIPlay->setActive(false);
    if (mesWin)
        Modules::ShowMessageWinLose(Modules::kWinMessage, stringTitle, bonusCoins);
    else
        Modules::ShowMessageWinLose(Modules::kLoseMessage, "", 0);
    const Ref<Object> holder = Modules::parentResultOnline;
    if (holder) {
        // Pose and colour are set before the holder is switched on, so it does not appear with
        // those of an earlier result.
        modelResultOnline.show(holder->find("heroStand"),
                               mesWin ? &HeroClips::aniIdleMenu : &HeroClips::aniSad);
        holder->get<ColorBGWinLose>()->SetColor(mesWin);
        holder->setActive(true);
    }
    if (Modules::resultOnlineBox) {
        Modules::resultOnlineBox->setActive(true);
        Modules::resultOnlineBox->get<MessageResultOnline>()->UpdateLanguages();
    }
    Modules::startViewOnline = false;
}
