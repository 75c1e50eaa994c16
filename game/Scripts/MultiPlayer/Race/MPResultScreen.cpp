/*
 * Shows the result of a match and offers the ways on from it. Show must run before SetData,
 * because it hides the outcome marks that SetData then turns on. SetData splits the ranking into
 * the player's row and the opponent's by user id, and passes on who holds rank 1. The button
 * handlers only set flags in Modules and then reload the shell scene.
 */
#include "game/Scripts/MultiPlayer/Race/MPResultScreen.h"

#include "engine/audio/Sound.h"
#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"
#include "game/Scripts/MultiPlayer/SocketController.h"

COMPONENT(MPResultScreen, UISystem::Screen) {
    REQUIRED(MyName, OppoName, MyScore, OppoScore, TotalWinCoin, MyProfilePic, OppoProfilePic,
             defaultSprite, MyCrown, OppoCrown, MyWinnParticales, OppoWinnParticales, Win, Lost,
             Draw, camera, scoreUI, playAgainBu, rematchBu, homescreenNormal, homescreenCenter,
             winSound, loseSound);
    HANDLERS(GotoHome, PlayAgain, RematchBU);
}

void MPResultScreen::onCreate() {
    Screen::onCreate();
    instance = this;
}

void MPResultScreen::Show() {
    Screen::Show();
    for (const Ref<Object> hidden : {Win, Lost, Draw, scoreUI, Modules::containMainGame})
        hidden->setActive(false);
    camera->setActive(true);
    Modules::isMpResultScreen = true;
    Modules::isPlaying = false;
}

void MPResultScreen::SetData(const std::vector<Rank>& ranking) {
    bool ownIsFirst = false, opponentIsFirst = false;
    // Ranks may tie. With ranks 1 and 2 just one flag is set, while with 1 and 1 both are, which
    // showOutcome reads as a draw.
    for (const Rank& row : ranking) {
        const bool isOwn = row.id == Modules::userID;
        (isOwn ? ownIsFirst : opponentIsFirst) |= row.rank == 1;
        if (isOwn)
            showOwnRow(row);
        else
            showOpponentRow(row);
    }
    showOutcome(ownIsFirst, opponentIsFirst);
    // A draw sets ownIsFirst too, so it plays the winning sound.
    Modules::PlayAudioClipFree(ownIsFirst ? winSound : loseSound);
}

void MPResultScreen::showOwnRow(const Rank& row) {
    MyName->setText(row.name);
    SocketController::room().showPicture(*MyProfilePic, true, row.profilePic, defaultSprite);
    MyScore->format("{}", row.point);
    TotalWinCoin->format("{}", row.amount);
    // The tracked label follows the rank alone, so both sides of a draw count as "Winner".
    MixPanelCoreEvents::TrackMultiplayerMatchEnded(
        row.rank == 1 ? "Winner" : "Loser", std::to_string(row.rank), std::to_string(row.point));
}

void MPResultScreen::showOpponentRow(const Rank& row) {
    OppoName->setText(row.name);
    SocketController::room().showPicture(*OppoProfilePic, false, row.profilePic, defaultSprite);
    OppoScore->format("{}", row.point);
}

void MPResultScreen::showOutcome(bool ownIsFirst, bool opponentIsFirst) {
    for (const Ref<Object> mark : {MyCrown, MyWinnParticales, Win})
        mark->setActive(ownIsFirst);
    for (const Ref<Object> mark : {OppoCrown, OppoWinnParticales, Lost})
        mark->setActive(opponentIsFirst);
    Draw->setActive(ownIsFirst && opponentIsFirst);

    // Public matches offer another game once somebody ranks first. Other modes offer a rematch
    // only if the opponent ranks first, that is after a loss or a draw. With neither button shown,
    // the centred home button replaces the normal one.
    const bool isQuick = SelectGameMode::gameMode == GameMode::Public;
    playAgainBu->setActive(isQuick && (ownIsFirst || opponentIsFirst));
    rematchBu->setActive(!isQuick && opponentIsFirst);
    homescreenNormal->setActive(playAgainBu->isActive() || rematchBu->isActive());
    homescreenCenter->setActive(!homescreenNormal->isActive());
}

void MPResultScreen::GotoHome() {
    Modules::isMpHome = true;
    reloadShell();
}

// This and RematchBU each set their own flag and clear the other's, so the shell never finds both
// wishes at once.
void MPResultScreen::PlayAgain() {
    Modules::isComeFromtheMyltiPlayerResultScreen = true;
    Modules::isRematch = false;
    reloadShell();
}

void MPResultScreen::RematchBU() {
    Modules::isRematch = true;
    Modules::isComeFromtheMyltiPlayerResultScreen = false;
    SelectGameMode::gameMode = GameMode::Private;
    reloadShell();
}

void MPResultScreen::reloadShell() {
    // Modules outlives the scene, so the flag that Show raised has to be lowered before the shell
    // loads.
    Modules::isMpResultScreen = false;
    world().loadScene(kShellScene);
}
