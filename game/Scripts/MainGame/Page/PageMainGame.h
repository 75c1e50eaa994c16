#pragma once

#include "game/Prelude.h"

class ButtonStatus;

/// The controller of the run scene, on the run's camera. It publishes the scene's objects into
/// Modules, returns the scene to its menu, starts runs, and turns touches into the hero's moves.
/// Each concern has a source file of its own.
class PageMainGame final : public Component {
public:
    static inline Ref<PageMainGame> Instance;

    // Published into the Modules fields of the same names (see SceneRefs.h)

    Ref<Object> containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    Ref<Text> textScorePlay, textCoinPlay, textTotalBlaster, textXPointPlay, textHighScore;
    Ref<Object> containMesItems, containButtonBuy, containEffectAddPoint;
    Ref<Object> panelShowEatItemsLeft, panelShowEatItemsRight, panelEffectAddPoint,
        panelHighScoreNow, panelViewEnemy, panelGameGuide, panelBlaster, panelMissions,
        panelChallenge, panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus,
        panelTextEffectBonus, panelTextEffectWinLose;
    Ref<Object> parSpeedFly, parReborn, parSkisCollider;
    Ref<Object> itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemInvisibility, itemBlaster,
        itemCable;
    Ref<Object> mesSaveMeBox, mesNotEnoughKey, bonusFirstBox, resultOnlineBox, parentResultOnline;

    // The menu

    Ref<Object> containUIMenu, buttonInvite;
    Ref<Text> textTotalSkis, textTotalKeys;
    Ref<Object> parentSkis, parentKey; ///< Where a gain of boards or keys shows.

    // The HUD

    Ref<Object> containUIPlay, SinglePlayerUI, multiPlayerScoreUI;
    Ref<Object> buttonPause, panelAdinGameplay;
    Ref<Object> panelShowBuyItems; ///< The template of a buy button.
    Ref<Object> timer;             ///< Shown in a contest...
    Ref<Text> eventTimer;          ///< ...with the time that it has left.
    Ref<Text> textFPS, textSpeed;  ///< Hidden; kept up to date in builds that are not live.

    // The classic boxes

    Ref<Object> mesPauseGame, mesSetting, mesCountTime, getSkisBox, getKeysBox, missionsBox,
        challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
        findOpponentsBox;
    Ref<Text> textTotalKeySave, textNeedKeys;

    // The recorder

    Ref<Object> buttonRecord, buttonShareVideo;
    Ref<Image> imgRecordIcon;
    Color colorRecordStop, colorRecordStart = Color::rgb(0xff4f5e);

    // The stage

    Ref<Object> parentCam;
    Ref<Object> policeCar; ///< A template, parked behind the start.
    Vec3 pointPoliceCar{0};

    /// How far a swipe goes, on a screen of Modules::KTCScenes; with and without the sensitivity.
    float minSwipeDistX = 50, minSwipeDistY = 50;
    float originSwipeDistX = 50, originSwipeDistY = 50;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onFocus(bool hasFocus) override;

    /// Back to the menu, with a new hero on a new track; then CheckTapNow.
    void ResetGame();
    /// Starts the run if Modules::autoTapPlay asks for that.
    void CheckTapNow();
    /// Sends the camera off to the run's view; its clip then calls StartMainGame.
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void ButtonPauseGameClick();
    void StopGame() { Time::setScale(0); }

    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp() { firstSwipe = false; }
    void ResetDoubleTap() { oldTap.reset(); }
    void ButtonBlasterClick();

    // The menu's buttons

    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonSkisMenuClick();
    void ButtonKeyMenuClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonInviteFacebook();
    void ButtonSettingClick();
    /// The classic room mode: the opponent finder, and the network box of named rooms.
    void ButtonOnlineClick();
    void ButtonNetworkClick();

    /// Shows the HUD's panels of the mission and the challenge that are in use.
    void ShowMissionsChallenge();
    /// Shows the challenge's letters for a moment.
    void showChallenge();

    void ReCreateButtonItemBuys();
    void CallButtonItemBuy(float pointX, float pointY, const Asset<Sprite>& iconButton,
                           int totalTime, std::string_view codeItem);
    /// Offers an ad every three minutes, for as long as the component that starts it is active.
    Routine ShowAdInGameplay();
    void OnAdBtnClick();

    /// Starts, pauses or resumes the recording.
    void ButtonRecord();
    void ButtonStopRecord();
    void ButtonUploadVideo(Ref<ButtonStatus> button);

    void UpdateKeys();
    void UpdateNeedKeys(int total);

private:
    void publish() const;
    void chooseHud();
    void resetOverlay();
    void resetRecorder();
    void showRecording(bool isRecording);
    void resetStage();
    void spawnHero();
    void parkPoliceCar();
    void leavePoliceCarBehind();

    void runIntro();
    void beginPlay();
    void beginTutorial();

    void pause();
    void handleBackKey();
    bool isAnyBoxOpen() const;
    void doubleTap();

    void CreateButtonItemBuys();
    void AudoHideChallenge() { panelChallenge->setActive(false); }
    void withdrawAdOffer();
    void EffectAddSkisKeys();
    void showGain(std::int64_t total, std::int64_t& shown, Ref<Object> parent, Ref<Text> label);
    void showDebugReadout();

    void UpdateCountdownAvailable();
    void EventPlayerDie();

    Routine CheckAvatarEnemy();
    void showRival();

    Ref<Object> carPolice;

    bool mesAniStart = false;
    float timeAniStart = 1, runTimeAniStart = 0;
    Vec3 pointHeroTarget{0};

    Vec2 startPos{0};
    std::optional<Vec2> oldTap; ///< The last press, while another can make it a double tap.
    bool firstSwipe = false;    ///< The present touch has not swiped yet.

    std::int64_t oldValueSkis = 0, oldValueKeys = 0;
    float deltaTime = 0; ///< Averaged.
    bool hasContestEnded_ = false;
    Task adOffer_;
};
