/*
 * Leads the player from a finished run to the mystery boxes or the result screen, and from there
 * back to the run scene's menu.
 */
#include "game/Scripts/View/Results/RunEnd.h"

#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/OtherPage/RunEnd/PageOpenMysteryBox.h"
#include "game/Scripts/View/Results/RunReport.h"
#include "game/UISystem/ViewController.h"

namespace RunEnd {

void showBoxesOrResult() {
    if (Modules::totalMysteryBox == 0)
        return navigator().ChangeScreen(ScreenName::ResultScreen);
    // A shown result screen reports the run by itself. The box page opens in its place, so the
    // report is made here.
    RunReport::postFinishedRun();
    Modules::nextPageOpenBox = "ShowAchievement";
    openPage<PageOpenMysteryBox>(Modules::containOpenBox);
}

void returnToMenu() {
    Modules::containMainGame->setActive(true);
    // A contest's clock can end a run in any status.
    if (Modules::statusGame != StatusGame::menu)
        PageMainGame::Instance->ResetGame();
    else
        PageMainGame::Instance->CheckTapNow();
}

void playAgain(const Asset<Sound>& sound) {
    Modules::PlayAudioClipFree(sound);
    // Set before the menu is shown, so that the flag already stands when ResetGame or CheckTapNow
    // runs.
    Modules::autoTapPlay = true;
    returnToMenu();
}

} // namespace RunEnd
