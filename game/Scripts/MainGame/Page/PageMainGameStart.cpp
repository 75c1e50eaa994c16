/*
 * Takes the run page from reset to play. ResetGame rebuilds the overlay, stage and hero and leaves
 * the menu showing; ClickPlayGame starts the opening animation; StartMainGame begins the hero's
 * intro; runIntro advances it by the frame time and ends in beginPlay, which opens the tutorial or
 * the missions. The phases are told apart by Modules::statusGame and mesAniStart, and the hero
 * passes between them through Modules::mainCharacter.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Particles.h"
#include "engine/ui/Text.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/ResumePoint.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/ChangeHeightFog.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Missions/OfferController.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/Popups/MessageSaveMe.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

constexpr float kIntroWalkSpeed = 7.5f;
constexpr float kSpawnHeight = 0.3f;
constexpr int kChaserFar = 2;

// Picks the animator trigger for the menu's view. Environments without a view of their own share
// the default one.
const char* menuViewTrigger() {
    switch (EnvironmentManager::current()) {
    case Environment::DreamDimension:
        return "DreamEnvironment";
    case Environment::Underwater:
        return "SeaEnvironment";
    default:
        return "TriReset";
    }
}

} // namespace

void PageMainGame::ResetGame() {
    Modules::isTunnel = false;
    mesAniStart = hasContestEnded_ = false;
    // A death still waiting from the last run would otherwise strike in the new one.
    cancelInvoke(&PageMainGame::EventPlayerDie);
    Modules::ResetGame();
    resetOverlay();
    resetRecorder();
    for (const Ref<Object>& box : {missionsBox, challengeBox})
        box->get<OfferController>()->StartShowMessage();
    // The terrain must be reset before the hero and the police car are placed, as both use its
    // first shown chunk.
    resetStage();
    spawnHero();
    parkPoliceCar();
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, object());
    // Last, because it may start the next run at once and needs everything above in place.
    CheckTapNow();
}

// Returns the screen to the menu state: closes the revive box, hides the play panels and the other
// pages, and writes the counters afresh.
void PageMainGame::resetOverlay() {
    mesSaveMeBox->get<MessageSaveMe>()->close();
    for (const Ref<Object> hidden :
         {rateBox, containUIPlay, panelHighScoreNow, containHeroConstruct, containShopItem,
          containHighScore, containOpenBox})
        setActiveIfPresent(hidden, false);
    containMainGame->setActive(true);
    containUIMenu->setActive(true);
    buttonInvite->setActive(Modules::coinMaxInvite > 0);

    textCoinPlay->setText("0");
    // A contest run shows the score carried over from the previous game, while other runs show 0.
    textScorePlay->setText(
        Modules::FormatString(Modules::isContestRun() ? double(Modules::previousGameScore) : 0));
    textTotalBlaster->format("{}", Modules::totalBlaster);
    textTotalSkis->setText(Modules::FormatString(double(Modules::totalShields)));
    textTotalKeys->setText(Modules::FormatString(double(Modules::totalKey)));
}

// The view's animator is switched on before its trigger is set. The fog is put back to its
// starting values and then left off.
void PageMainGame::resetStage() {
    Animator& view = *object().get<Animator>();
    view.setEnabled(true);
    view.setTrigger(menuViewTrigger());
    parSpeedFly->getBelow<Particles>()->stop();
    TerrainController::instance->ResetTerrain();
    CameraController::instance->CallStart();
    ChangeHeightFog& fog = *object().get<ChangeHeightFog>();
    fog.ResetValue();
    fog.setEnabled(false);
}

void PageMainGame::spawnHero() {
    parentCam->setPosition({0, Modules::pointHeroTerrain, 0});
    if (Modules::mainCharacter) {
        // Switched off as well as destroyed, so the old hero is out of play before the new one is
        // made.
        Modules::mainCharacter->setActive(false);
        Modules::mainCharacter->destroy();
    }
    // The hero is set down just above this road, so its collider has to be on first.
    setActiveIfPresent(TerrainController::instance->shownChunk(0).fullRoadcollider, true);
    HeroController& hero = makeRunHero(containMainGame);
    Modules::mainCharacter = hero.object();
    // Starts 0.3 above the terrain height, so with a height of 2 the body is placed at 2.3.
    hero.object().get<Body>()->teleport({0, Modules::pointHeroTerrain + kSpawnHeight, 0});
    hero.CallAniMenu(hero.aniActionMenu, 1, true);
}

/// On the first chunk, which carries it away.
void PageMainGame::parkPoliceCar() {
    // policeCar is the template and carPolice the copy in the scene. Without a template no car is
    // made.
    if (!policeCar)
        return;
    if (carPolice)
        carPolice->destroy();
    carPolice = instantiate(policeCar, TerrainController::instance->shownChunk(0).object());
    // The z of pointPoliceCar is negated, so a positive value puts the car at negative z, behind
    // the hero's starting point at 0.
    carPolice->setPosition(
        {pointPoliceCar.x, pointPoliceCar.y + Modules::pointHeroTerrain, -pointPoliceCar.z});
}

// Once its chunk has passed, the car is gone: the chunk comes round again without it.
void PageMainGame::leavePoliceCarBehind() {
    // The reference is emptied as the car is destroyed, so neither this method nor parkPoliceCar
    // touches the same car again.
    if (carPolice && !carPolice->parent()->isActive())
        std::exchange(carPolice, {})->destroy();
}

void PageMainGame::CheckTapNow() {
    // Reading the flag also clears it, so one request starts one run and later resets stop at the
    // menu.
    if (std::exchange(Modules::autoTapPlay, false))
        ClickPlayGame(false);
}

// Sounds the start and sets off the opening animation, but leaves statusGame alone; StartMainGame
// changes that. CheckTapNow passes false to skip the tap sound, since nobody tapped.
void PageMainGame::ClickPlayGame(bool playAudio) {
    Modules::StartGamePlayTime = Time::localNow();
    if (playAudio)
        Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Modules::PlayAudioClipFree(Modules::audioPoStart);
    object().get<Animator>()->setTrigger("TriPlay");
    setActiveIfPresent(rateBox, false);
    containUIMenu->setActive(false);
}

void PageMainGame::StartMainGame() {
    AppflyerAnalyticsManager::SendGameStart(nameOf(EnvironmentManager::current()));
    Modules::statusGame = StatusGame::start;
    Modules::PlayAudioClipFree(Modules::audioSurprise);
    HeroController& hero = runHero();
    // Remembered as the place where the intro must end; runIntro steers the hero back to it.
    pointHeroTarget = hero.object().position();
    for (const Ref<Object>& prop : hero.listObjectHide)
        setActiveIfPresent(prop, false);
    // The value returned here is how long runIntro lasts, in seconds of game time. The timer is
    // cleared before mesAniStart marks the intro as running.
    timeAniStart = hero.CallAniMenu(hero.aniOhNoMenu, 1, false);
    runTimeAniStart = 0;
    mesAniStart = true;

    // Stopping the earlier routine first keeps a quick restart from leaving two ad offers going.
    // Tutorials and matches get no new one.
    stop(adOffer_);
    if (!Modules::isTutorialPending() && !Modules::isMultiPlayer)
        adOffer_ = start(ShowAdInGameplay());
}

// Meant to be called each frame while the intro runs. With a delta of 0.02 the hero moves at most
// 0.15 towards its target.
void PageMainGame::runIntro() {
    Object& hero = *Modules::mainCharacter;
    if (runTimeAniStart < timeAniStart) {
        hero.setPosition(
            moveTowards(hero.position(), pointHeroTarget, kIntroWalkSpeed * Time::delta()));
        runTimeAniStart += Time::delta();
        return;
    }
    mesAniStart = false;
    // The intro ends by time, not by distance, so a hero that has not arrived is put on the exact
    // spot.
    hero.setPosition(pointHeroTarget);
    beginPlay();
}

// Hands control to the player. statusGame becomes play before the rest is set up, and from then on
// the back key pauses the run instead of opening the settings.
void PageMainGame::beginPlay() {
    Modules::statusGame = StatusGame::play;
    containUIPlay->setActive(true);
    // Matches the check in ButtonPauseGameClick, so the button looks disabled where a click would
    // do nothing.
    buttonPause->get<ButtonStatus>()->setStatus(!Modules::startViewOnline);
    CreateButtonItemBuys();
    runHero().SetupShowMenu(0);
    runHero().ReStart();
    start(CheckAvatarEnemy());
    if (Modules::isTutorialPending() && !Modules::isMultiPlayer)
        beginTutorial();
    else
        ShowMissionsChallenge();
}

void PageMainGame::beginTutorial() {
    // Here the tutorial is marked as over without its guide being shown, and the normal setup
    // below is skipped.
    if (Modules::startViewOnline) {
        Modules::tutorialjustOver = true;
        Modules::gameGuide = "NO";
        return;
    }
    // The guide teaches swipes on foot, beginning with the one to the left.
    Modules::SetAllowHoverbike(false);
    panelGameGuide->setActive(true);
    showTitle(partOf<Text>(panelGameGuide, "TextGuide"), AllLanguages::playSwipeLeft);
    Modules::distanceEnemy = kChaserFar;
}
