/*
 * Takes a run from its reset to its end. ResetGame puts the shared state, the counters, the
 * power-ups and the overlay back to their starting values. HandleGameOver lets the first call
 * through, banks the coins and the score, and then opens the high-score page or goes on to the
 * boxes or the result. The flag that stops further calls is cleared only by the next reset, so
 * each run needs one before it starts.
 */
#include "game/Scripts/Generals/RunFlow.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Items/HighItemsController.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/OtherPage/RunEnd/PageHighScore.h"
#include "game/Scripts/View/Results/RunEnd.h"
#include "game/Scripts/View/Results/RunReport.h"

namespace Modules {
namespace {

constexpr float kFirstCoinPitch = 0.95f;

// Set by the first HandleGameOver and cleared in resetProgress.
bool hasRunEnded = false;

void resetProgress() {
    statusGame = StatusGame::menu;
    hasRunEnded = false;
    StartGamePlayTime = {};
    runRecordId.clear();
    speedGame = kStartSpeed;
    speedAddMoreUse = 1;
    scorePlayer = IsEvent == "0" ? 0 : double(previousGameScore);
    xPointPlayer = numberXpoint = 1;
    distanceEnemy = 1;
    nu = 1;
    timeSaveMe = 0;
    pitchCoin = kFirstCoinPitch;
    oldTime = 0;
    startBonusRoad = tutorialjustOver = showScorePlay = startViewOnline = false;
    runGameOverEffect = getPointFirst = false;
}

void resetCounters() {
    coinPlayer = totalMysteryBox = 0;
    totalShieldCollected = totalMagnetCollected = 0;
    totalInvisibilityCollected = totalBlasterCollected = 0;
    shieldCollectedfromAds = BlasterCollectedfromAds = coinsCollectedfromAds = 0;
    deductedBlaster = deductedShield = 0;
}

void resetPowerUps() {
    allowUseHoverbike = true;
    useShield = usePower = useMagnet = useRocket = useTrampoline = false;
    useXPoint = useCable = useBonus = useInvisibility = useBlaster = false;
}

void resetOverlay() {
    // A scene may lack some of these panels. The two containers and the text further down are used
    // without a check, so every run scene must have them.
    for (const Ref<Object> panel :
         {panelCrackGlass, panelBonus, panelBGEffectBonus, panelTextEffectBonus,
          panelTextEffectWinLose, parentResultOnline, panelGameGuide, panelMissions,
          panelChallenge})
        setActiveIfPresent(panel, false);
    containButtonBuy->destroyChildren();
    containMesItems->destroyChildren();
    // Reads the multiplier that resetProgress has just set to 1, so the overlay has to be reset
    // after it to show "x1".
    textXPointPlay->format("x{}", xPointPlayer);
}

// Prepares the first step of the guide: its text, with the arrow unturned to match. The panel
// itself was switched off in resetOverlay and is not switched on here.
void resetTutorial() {
    Log::info("------------------{}", gameGuide);
    stepGuide = 0;
    for (Object& child : panelGameGuide->children())
        child.setActive(true);
    partOf<Text>(panelGameGuide, "TextGuide").setText("Swipe left");
    panelGameGuide->find("ArrowGuide")->setLocalAngles(Vec3(0));
    partOf<Image>(panelGameGuide, "IconItemBuy").setEnabled(false);
}

Vec2 upgraded(Vec2 seconds, int level) {
    // Adds 5 seconds per level to both the least and the most: {15, 15} at level 3 becomes {30,
    // 30}.
    return seconds + timeAddPerLevel * float(level);
}

} // namespace

void ResetGame() {
    resetProgress();
    resetCounters();
    resetPowerUps();
    ResetMissions();
    ResetChallenge();
    resetOverlay();
    HighItemsController::shared().ResetAllItems();
    if (!isMultiPlayer && isTutorialPending())
        resetTutorial();
}

void HandleGameOver() {
    // Sets the flag and tests its old value in one step, so a second call returns before the coins
    // could be banked again.
    if (std::exchange(hasRunEnded, true))
        return;
    Log::info("HandleGameOver");
    showScorePlay = true;
    nu = 1;
    // The result is held until the run is kept and the main page is off, since it only chooses
    // which page comes next.
    const bool isNewBest = bankRun();
    RunReport::keepRun(); // The pages before the result screen can be the last that the game sees.
    containMainGame->setActive(false);
    if (isNewBest)
        RunEnd::openPage<PageHighScore>(containHighScore);
    else
        RunEnd::showBoxesOrResult();
}

// Has no guard of its own against a second call, which would add the run's coins again;
// HandleGameOver provides it.
bool bankRun() {
    CheckShowAds();
    UpdateIndexRunTerrain();
    totalCoin += coinPlayer;
    // The coins are banked by now, best or not. Equalling the old score is no new best, and the
    // score is saved only when it is beaten.
    if (scorePlayer <= totalScore)
        return false;
    totalScore = scorePlayer;
    SaveScore();
    return true;
}

void CheckShowAds() {
    // Only moves the counter and shows nothing. With a step of 2 it alternates 1, 0, 1, 0 over
    // successive runs.
    runTimeShowInterstitial = (runTimeShowInterstitial + 1) % timeShowInterstitial;
}

Vec2 GetTimeItemUse(TypeItems codeItem) {
    switch (codeItem) {
    case TypeItems::sneaker:
        return upgraded(timeUsePower, levelUpgradePower);
    case TypeItems::magnet:
        return upgraded(timeUseMagnet, levelUpgradeMagnet);
    case TypeItems::jetpack:
        return upgraded(timeUseRocket, levelUpgradeRocket);
    case TypeItems::xpoint:
        return upgraded(timeUseXPoint, levelUpgradeXPoint);
    case TypeItems::hoverbike:
        return upgraded(timeUseCable, levelUpgradeCable);
    case TypeItems::invisibility:
        return upgraded(timeUseInvisibility, levelUpgradeInvisibility);
    case TypeItems::blaster:
        return upgraded(timeUseBlaster, levelUpgradeBlaster);
    // Every kind not listed above, not just the hoverboard, gets the hoverboard's time and level.
    default:
        return upgraded(timeUseSkis, levelUpgradeSkis);
    }
}

} // namespace Modules
