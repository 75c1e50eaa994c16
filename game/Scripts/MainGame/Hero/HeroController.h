#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/Contact.h"
#include "game/Scripts/MainGame/Hero/HeroClips.h"
#include "game/Scripts/MainGame/Track/BarrierInformation.h"
#include "game/Scripts/MainGame/TypeItems.h"

namespace engine {
struct RayHit;
}
class ItemInformation;

/// The hero. It stays at z = 0 and moves only sideways and up and down, while the track comes to
/// it. The pages use the same templates in display mode. Each group below has a source file of its
/// own; the defaults are placeholders, and the playable values are in content/track/hero.xml.
class HeroController final : public HeroClips, public engine::ContactListener {
public:
    static inline Ref<HeroController> instance; ///< The one made last, which may be a preview.

    Ref<Object> myCollider;    ///< A unit box, scaled to the hero.
    Ref<Object> pointCheckRay; ///< Where the rays up and down begin.
    StatusHero statusHero = StatusHero::run;
    int onlyShowMenu = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    /// Above 0 the hero is only a model; above 1 it loses its shadow too.
    void SetupShowMenu(int indexValue);
    /// Back to running: at the start of a run and after a revive.
    void ReStart();
    void ChangeAnimationForSea();

    // HeroLanes.cpp. With `checkMoreMove`, a move that cannot begin now is kept for later.

    enum class Move { None, Left, Right, Up, Down };

    float moveLeftRight = 5; ///< The lane spacing.
    float speedMoveLeftRight = 1;
    float numSpeedAct = 2; ///< A factor of every speed and push.
    int numberLaneOld = 0; ///< The lane it is in, or is leaving.
    int numberLaneNew = 0;
    bool doneMoveLeftRight = true;

    void MoveLeft(bool checkMoreMove) { changeLane(Move::Left, checkMoreMove); }
    void MoveRight(bool checkMoreMove) { changeLane(Move::Right, checkMoreMove); }
    /// Where a bounce-back takes the hero.
    Vec3 GetOldPoint() const { return oldPointBefore; }

    // HeroJump.cpp. The first two heights are above the take-off; the others are absolute.

    float jumpNormalHeight = 5, speedJumpNormal = 1;
    float jumpPowerHeight = 7, speedJumpPower = 1;
    float jumpJumperHeight = 10, speedJumpJumper = 1;
    float jumpRocketHeight = 20, speedJumpRocket = 1;
    float jumpCableHeight = 20, speedJumpCable = 1;
    float jumpBonusHeight = 15, speedJumpBonus = 1;
    float timeFallNormal = 0.2f, timeFallPower = 0.3f, timeFallJumper = 0.5f; ///< Hang times.

    float maxHeightJump = 100, speedJump = 1;
    float timeBeginJump = 0; ///< Divides the speed of the rise; it grows every frame.
    float countTimeFallNormal = 0, countTimeFallPower = 0, countTimeFallJumper = 0;
    bool mesStartJump = false;  ///< Rising or hanging.
    bool jumpStartslop = false; ///< Climbing a ramp.
    bool doneJumpHero = true;
    bool allowJump = true, allowDown = true;

    void MoveUp(bool checkMoreMove);
    void JumpHero();

    // HeroGround.cpp

    bool checkFalling = false;
    bool isDown = false; ///< Sliding.

    void MoveDown(bool checkMoreMove);
    /// The height of the lasting ground below the middle lane.
    float GetGroundNear() const;

    // HeroContacts.cpp and HeroCrash.cpp

    void onContactBegin(const engine::Contact& contact) override;
    void onContactEnd(Collider& other) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void ColliderWithBarrier(TypeFalling typeDie);
    void ShowBoxSaveMe();
    void SetStopGame();

    // HeroPickups.cpp

    int bigCoinValue = 2500;

    /// `useBuy` spends a stored head start (given as hoverbike) or score booster.
    void RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy);

    // HeroPowerUps.cpp

    void UseMagnetInScerectPassage();
    void RemovePowerItem();
    void RemoveMagnetItem(bool setAni);
    void RemoveInvisibilityItem(bool setAni);
    void RemoveXPointItem();
    /// Takes off every power-up model, before a revive.
    void ResetItemUse();

    // HeroBlaster.cpp

    Ref<Object> Blaster, firePos;
    Ref<Object> bullet, DreamlandBullet; ///< Templates.
    float buSpeed = 80;

    void UseBlaster();
    void RemoveBlaster(bool setAni);

    // HeroBoard.cpp

    Ref<Object> mySkis; ///< The board's template, unless the player's chosen one is listed.
    Ref<Object> EffectSkis;

    void UseSkis();
    void UseSkiinMultiPlayer();
    void RemoveSkisItem(bool setAni);

    // HeroFlight.cpp

    void RemoveRocketItem(bool setAni);
    void RemoveJumperItem(bool setAni);
    void RemoveCableItem(bool setAni);

    // HeroBalloon.cpp and HeroBonusRoad.cpp

    float balloonHeight = 100, speedBalloonFly = 1;
    float timeFlying = 0; ///< Seconds at the top.
    bool hideMeshBonus = false;

private:
    enum class Wall { None, Left, Right };
    enum class BonusEnd { Fell, Crashed, Box };

    static constexpr float kFallPush = 7;
    static constexpr float kGroundReach = 5.5f;
    static constexpr int kBoardLesson = 4; ///< The tutorial step that waits for a double tap.

    // HeroController.cpp
    Vec3 position() const { return object().position(); }
    Vec3 laneSpot(int lane) const { return {moveLeftRight * float(lane), position().y, 0}; }
    void SetCharacterPosition();
    void placeInLane(int lane, float height);
    void ResetStatus();
    void laySafetyRoad();
    Routine ShowfullRoad(float delay);
    void ReturnRunBasic();
    void SetReturnRunBasic(bool autoReturn);
    void SetAniFalling();
    static void restoreTrackSpeed();

    // HeroLanes.cpp
    void changeLane(Move move, bool checkMoreMove);
    void MoveHero(bool moveLeft);
    void RunMoveHero();
    void SetDoneMoveLeftRight();
    void keepForLater(Move move, bool checkMoreMove);
    void AutoControlLast();

    // HeroJump.cpp
    void aimJump();
    bool hasRoomForSneakers() const;
    void RunJumpHero();
    /// One frame of a rise; returns the height reached.
    float riseToward(float height, float speed);
    void SetFallJumpHero();
    bool keepsHanging();
    void beginFall();
    void climbRamp();
    void JumpBarrier();
    void climbTunnelSlope();

    // HeroGround.cpp
    void SetRigibodyNormal();
    void RemoveForceHero(bool sleep);
    void AddForceHero(float value);
    void lowerCollider();
    void shapeCollider(float scaleY, float pointY);
    bool ResetDown(bool addFore, bool checkDown);
    bool SetFallingAfterAction(bool addFore, bool checkDown);
    std::optional<engine::RayHit> castRay(Vec3 direction) const;
    bool CheckNearGround(float heightCheck) const;
    void landIfGrounded();
    void land();
    void HandleOnTerrain();

    // HeroContacts.cpp
    TypeCollider sideOf(const engine::Contact& contact, Ref<BarrierInformation> barrier) const;
    void meetBarrier(const BarrierInformation& barrier);
    void meetGround(Object& ground);
    void meetSide(Wall wall, const BarrierInformation& barrier);
    void meetFront(const BarrierInformation& barrier);
    void beginWallRun(Wall wall);
    void ColliderObjectSlowSpeed();
    void stall();
    void UpdateFarEnemy();

    // HeroCrash.cpp
    void bounceOff(Wall wall);
    void GetCollWhenBack();
    void HandleBackHero();
    void RunBackHero();
    void SetDoneBackHero();
    void crashOrLoseBoard(TypeFalling typeDie);
    void RebornSkis();
    void loseBoard();
    void checkFalls();
    void watchFallFromTheRim(Vec3 rim);
    static void endByFalling();
    float playCrash(TypeFalling typeDie);
    void standIdle();

    // HeroPickups.cpp
    void takePickup(ItemInformation& item);
    void followGate(ItemInformation& gate);
    void SetBackObjectFollow();
    void countMissionItem();
    void countLetter();

    // HeroPowerUps.cpp
    Ref<Object> wear(Ref<Object> model, const std::string& name);
    void takeOff(const std::string& name);
    static void showSlot(TypeItems kind);
    static void RemoveProgress(TypeItems kind);
    static bool hasSlot(TypeItems kind);
    void addSneakers();
    void addMagnet();
    void SetAniAddMagnet() { changeRunClip(setMagnetKind(true)); }
    void SetAniRemoveMagnet() { changeRunClip(setMagnetKind(false)); }
    void changeRunClip(bool hasKindChanged);
    void addInvisibility();
    void addMultiplier();
    void raiseMultiplier(int gain);
    void UpdateXPoint();
    void CheckCeintBlock();

    // HeroBlaster.cpp
    void showBlasterButton() const;
    void playBlasterClip();
    Routine FireBullet();

    // HeroBoard.cpp
    bool CheckAniAllowSkis() const;
    bool canSpendBoard() const;
    void spendBoard();
    void rideBoard();
    void SetAniRemoveSkis() { changeRunClip(setBoardKind(false)); }
    void UseShieldAfetrComeFromTheScerectPassege();

    // HeroFlight.cpp
    void SetLaneFollowItem(float pointX);
    void launch(TypeItems kind, float pointX);
    void SetAniAddRocket();
    void SetAniAddCable();
    void cruiseAs(TypeAniRun kind);
    void SetAniAddJumper();
    void stopJetpack();
    void stopHoverbike();
    void endFlight(bool setAni);
    void SetAniRemoveJumperRocketCable();
    void CreateEffectItemFly(float factor);
    void RemoveEffectItemFly();
    void setColliderWidth(float width);

    // HeroBalloon.cpp
    void takeBalloon(ItemInformation& pickup);
    void SetAniAddBalloon(float pointX);
    void RunFlyBalloon();
    void FlyBalloon();
    void SetFallBalloon();
    void leaveBalloon(Object& ground);
    void DestroyBalloon();
    void resumeAfterBalloon();

    // HeroBonusRoad.cpp
    void enterBonusRoad(float pointX);
    void SetAniAddBonus();
    bool isClimbingToBonus() const;
    void beginBonusClimb();
    bool waitsForBonusRoad();
    void setHiddenForBonus(bool isHidden);
    void openBonusBox();
    void SetDownBonusRoad(BonusEnd typeAni);
    void CheckEffectBonusDone();
    void dropBackOntoTrack();
    static void rebuildTrack();

    // HeroTutorial.cpp
    void advanceGuide(Move move);
    void passBoardLesson();
    void RemoveGuide();

    Ref<Body> body_;
    float originScaleX = 1, originScaleY = 1, originPointY = 0.5f;
    bool spawnLeft = false;

    Move addMoreMove = Move::None;
    Vec3 oldPointBefore{0};
    float speedMove = 0;
    int sightCheckMove = 1;
    bool mesStartMove = false;
    bool stopMoveLeftRight = false;

    float timeLerpJump = 1;
    bool fallingAfterTrampoline = false;
    engine::Tween tweenTunnelSlope;

    TypeCollider typeCollider = TypeCollider::top;
    Ref<Object> checkEnterExitCol; ///< The ground last stood on.
    Wall handleJumpSkisWall = Wall::None;
    Wall wallHit_ = Wall::None; ///< The side that the running bounce-back leads away from.
    bool mesStartBack = false;
    bool doneBackHero = true;
    float speedBack_ = 0, timeBack_ = 0;
    std::vector<Ref<Collider>> listCollCheck;

    Ref<Object> skisNow, skisHide, itemCamera;
    /// What the camera follows while the hero falls where no pit ends a run.
    Ref<Object> fallWatch_;
    Task firing_;
    std::string valueChallenge;
    int indexChallenge = -1;

    Ref<Object> myHotAirBalloon;
    float speedFlying = 1, runTimeFlying = 0;
    bool isFlying = false, mesFlyBalloon = false;

    bool overBonusRoad = false;
    std::vector<Ref<Object>> hiddenForBonus_;
};
