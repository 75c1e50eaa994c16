/*
 * Sets up the run scene's controller and drives it for each frame. onCreate makes the scene's
 * objects reachable through Modules, onStart picks the HUD and hands over to ResetGame, and
 * onFrame runs the contest clock, the back key and the intro. The two lists of references serve
 * both the component's registration and publish(), so the two cannot drift apart.
 */
#include "game/Scripts/MainGame/Page/PageMainGame.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Setup/ListResourcesGame.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"

// What the run cannot do without, and what only some scenes or modes have.
#define ESSENTIAL_REFS                                                                             \
    containMainGame, textScorePlay, textCoinPlay, textTotalBlaster, textXPointPlay,                \
        containMesItems, containButtonBuy, containEffectAddPoint, panelShowEatItemsLeft,           \
        panelEffectAddPoint, panelGameGuide, panelBlaster, panelBGEffectBonus,                     \
        panelTextEffectBonus, panelTextEffectWinLose, mesSaveMeBox, mesNotEnoughKey
// These may be empty and are published just as they are, so code that reads them from Modules has
// to allow for that.
#define OPTIONAL_REFS                                                                              \
    containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox,   \
        textHighScore, panelShowEatItemsRight, panelHighScoreNow, panelViewEnemy, panelMissions,   \
        panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, parSpeedFly, parReborn,        \
        parSkisCollider, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemInvisibility,    \
        itemBlaster, itemCable, bonusFirstBox, resultOnlineBox, parentResultOnline
// The member and the Modules variable must have the same name. A reference added to a list without
// its counterpart in Modules does not compile.
#define PUBLISH(field) Modules::field = field;

namespace {

constexpr float kMenuCounterPeriod = 2;

} // namespace

COMPONENT(PageMainGame, Component) {
    REQUIRED(ESSENTIAL_REFS);
    FIELDS(OPTIONAL_REFS);
    REQUIRED(containUIMenu, textTotalSkis, textTotalKeys, parentSkis, parentKey, containUIPlay,
             SinglePlayerUI, buttonPause, panelAdinGameplay, panelShowBuyItems, timer, eventTimer,
             textFPS, textSpeed, mesPauseGame, mesCountTime, textTotalKeySave, textNeedKeys,
             parentCam);
    FIELDS(multiPlayerScoreUI, mesSetting, getSkisBox, getKeysBox, missionsBox, challengeBox,
           listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, findOpponentsBox,
           policeCar, pointPoliceCar, minSwipeDistX, minSwipeDistY);
    REQUIRED(buttonInvite, buttonRecord, buttonShareVideo, imgRecordIcon);
    HANDLERS(ButtonRankingClick, ButtonHeroClick, ButtonShopClick, ButtonSkisMenuClick,
             ButtonKeyMenuClick, ButtonMissionsClick, ButtonChallengeClick, ButtonRateClick,
             ButtonShareFacebook, ButtonInviteFacebook, ButtonSettingClick, ButtonOnlineClick,
             ButtonNetworkClick);
    HANDLERS(ButtonRecord, ButtonStopRecord, ButtonUploadVideo);
    HANDLERS(ClickPlayGame, StartMainGame, ButtonPauseGameClick, StopGame, InputButtonDown,
             InputButtonStay, InputButtonUp, ButtonBlasterClick, OnAdBtnClick);
}

void PageMainGame::onCreate() {
    Instance = this;
    publish();
    textFPS->object().parent()->setActive(false);
    // The distances are copied before the sensitivity is applied, so that the origin pair keeps
    // the values that the scene was loaded with.
    originSwipeDistX = minSwipeDistX;
    originSwipeDistY = minSwipeDistY;
    Modules::UpdateValueSensitivity();
    // The count goes up before it is stored, so it includes this load: from 4, both the variable
    // and the preference become 5.
    engine::preferences().setInt("RatePop", ++Modules::rateShowCount);
    ListResourcesGame::instance->setEffectsVolume(Modules::GetGameSoundData());
}

void PageMainGame::publish() const {
    ENGINE_FOR_EACH(PUBLISH, ESSENTIAL_REFS, OPTIONAL_REFS)
}

void PageMainGame::onStart() {
    chooseHud();
    Modules::isPlaying = true;
    Modules::isChalangenotification = false;
    // The first check comes a full period after the start, and the method itself does nothing
    // outside the menu.
    invokeRepeating(&PageMainGame::EffectAddSkisKeys, kMenuCounterPeriod, kMenuCounterPeriod);
    // This comes last because it can lead straight into a run through CheckTapNow, by which time
    // the HUD and the flags have to be set.
    ResetGame();
}

void PageMainGame::chooseHud() {
    // Only the multiplayer HUD may be missing from a scene, so only it goes through the check for
    // presence.
    setActiveIfPresent(multiPlayerScoreUI, Modules::isMultiPlayer);
    SinglePlayerUI->setActive(!Modules::isMultiPlayer);
    if (Modules::isMultiPlayer)
        Modules::gameGuide = "NO";
}

void PageMainGame::onFrame() {
    if (!Modules::IsLive)
        showDebugReadout();
    timer->setActive(Modules::isContestRun());
    if (Modules::isContestRun())
        UpdateCountdownAvailable();
    // These two come before the test of the time scale, so they also run while the game is paused.
    handleBackKey();
    leavePoliceCarBehind();
    // While time stands still the present touch loses its swipe, so a finger held through a pause
    // does not move the hero afterwards. The intro waits as well.
    if (Time::scale() == 0)
        firstSwipe = false;
    else if (mesAniStart)
        runIntro();
}
