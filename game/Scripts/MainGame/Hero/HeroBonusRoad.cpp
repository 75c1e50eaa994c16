// To the bonus road and back. The track is swapped while the transition panel covers the screen.

#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Effects/ShadowFixed.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Clearing.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

constexpr float kPanelCheckPeriod = 0.1f;
/// What the box at the road's end holds, by kind of prize. It never holds the first, coins.
constexpr std::array kBoxAmounts{0, 15, 15, 10, 7};

void openPanel() {
    Modules::panelBGEffectBonus->setActive(true);
    Modules::panelBGEffectBonus->get<Animator>()->setTrigger("TriOpen");
}

// The cover is read from the Animator's state and not from a timer, so a slow transition cannot
// show the swap of the track.
bool isScreenCovered() {
    return Modules::panelBGEffectBonus->get<Animator>()->isInState("BGEffectBonusRoadShow");
}

void closePanel(const Asset<Sound>& music) {
    Modules::PlayAudioClipLoop(music, CameraController::instance->object());
    Modules::panelBGEffectBonus->get<Animator>()->setTrigger("TriClose");
}

} // namespace

// Leaves statusGame at bonusEffect with overBonusRoad still false, which is what isClimbingToBonus
// looks for.
void HeroController::enterBonusRoad(float pointX) {
    SetLaneFollowItem(pointX);
    Modules::distanceEnemy = 1;
    Modules::useBonus = true;
    Modules::SetAllowHoverbike(false);
    Modules::statusGame = StatusGame::bonusEffect;
    Modules::runAffterDownBonus = false;
    SetAniAddBonus();
    JumpHero();
}

// The removals that take a flag get false, so that they start no clip of their own. The kind of
// running is reset after them, and the bonus clip comes last.
void HeroController::SetAniAddBonus() {
    using enum TypeItems;
    for (const TypeItems kind : {shield, sneaker, magnet, xpoint})
        RemoveProgress(kind);
    RemoveSkisItem(false);
    RemovePowerItem();
    RemoveMagnetItem(false);
    RemoveInvisibilityItem(false);
    RemoveXPointItem();
    RemoveCableItem(false);
    RemoveRocketItem(false);
    RemoveJumperItem(false);
    RemoveBlaster(false);
    typeAniRun = TypeAniRun::runNormal;
    playOnce(aniRunBonus, TypeAniRun::runBonus);
}

// bonusEffect marks both journeys, and overBonusRoad tells the way back from the way up.
bool HeroController::isClimbingToBonus() const {
    return Modules::statusGame == StatusGame::bonusEffect && !overBonusRoad;
}

void HeroController::beginBonusClimb() {
    // A flag left over from before would make waitsForBonusRoad start play before the track is
    // swapped.
    Modules::startBonusRoad = false;
    openPanel();
    ChangeAnimationForForestAndCity();
}

// True while the hero must wait. The first call that finds the screen covered hides the hero,
// moves it to lane 0 and swaps the track; hideMeshBonus keeps later calls from doing so again.
// Once startBonusRoad is set, the hero is shown, falls, and play resumes.
bool HeroController::waitsForBonusRoad() {
    if (std::exchange(Modules::startBonusRoad, false)) {
        Modules::statusGame = StatusGame::play;
        mesStartMove = mesStartBack = false;
        doneMoveLeftRight = doneBackHero = true;
        setHiddenForBonus(false);
        SetAniFalling();
        CameraController::instance->ResetTimeFollow();
        return false;
    }
    if (!hideMeshBonus && isScreenCovered()) {
        setHiddenForBonus(true);
        placeInLane(0, jumpBonusHeight);
        TerrainController::instance->SetBonusScene();
        closePanel(Modules::audioRoadBonus);
    }
    return true;
}

// Only children that were active are remembered, so a part that was already hidden stays hidden
// when the rest return. The list is emptied on showing, ready for the next trip.
void HeroController::setHiddenForBonus(bool isHidden) {
    hideMeshBonus = isHidden;
    for (Object& child : object().children())
        if (isHidden && child.isActive())
            hiddenForBonus_.emplace_back(child);
    for (const Ref<Object>& child : hiddenForBonus_)
        Run::setShown(child, !isHidden);
    if (!isHidden)
        hiddenForBonus_.clear();
    if (const auto shadow = object().get<ShadowFixed>())
        shadow->SetActiveShadow(!isHidden);
}

void HeroController::openBonusBox() {
    if (!Modules::useBonus)
        return;
    Modules::PlayAudioClipFree(Modules::audioEatBonusBox);
    // Starting at 1 skips coins. Kind 3, for instance, gives 10, so a new kind of prize needs its
    // amount in the table too.
    const int kind = Random::range(1, int(kBoxAmounts.size()));
    Modules::BonusMissionsChallenge(kind, "", kBoxAmounts[size_t(kind)]);
    SetDownBonusRoad(BonusEnd::Box);
}

void HeroController::SetDownBonusRoad(BonusEnd typeAni) {
    // beginBonusClimb put on the land clips, so a run that goes on underwater needs the sea ones
    // back.
    if (EnvironmentManager::isIn(Environment::Underwater))
        ChangeAnimationForSea();
    // A second call during the changeover stops here, so the panel is opened and the check queued
    // only once.
    if (Modules::statusGame == StatusGame::bonusEffect)
        return;
    overBonusRoad = true;
    Modules::statusGame = StatusGame::bonusEffect;
    if (typeAni == BonusEnd::Crashed)
        playOnce(aniDieBack, TypeAniRun::dieBack);
    else if (typeAni == BonusEnd::Box)
        standIdle();
    else
        SetAniFalling();
    openPanel();
    invoke(&HeroController::CheckEffectBonusDone, kPanelCheckPeriod);
}

// Asks again every 0.1 seconds until the panel covers the screen. The hero is then moved and the
// track rebuilt before the panel closes.
void HeroController::CheckEffectBonusDone() {
    if (!isScreenCovered()) {
        invoke(&HeroController::CheckEffectBonusDone, kPanelCheckPeriod);
        return;
    }
    Modules::useBonus = false;
    Modules::SetAllowHoverbike(true);
    dropBackOntoTrack();
    rebuildTrack();
    closePanel(Modules::audioBackgrond);
    overBonusRoad = false;
    Modules::statusGame = StatusGame::play;
    // This must follow the clearing of useBonus and the return to play, or no board could be
    // spent.
    UseShieldAfetrComeFromTheScerectPassege();
    takeOff("Magnet");
}

void HeroController::dropBackOntoTrack() {
    restoreTrackSpeed();
    ResetDown(false, false);
    placeInLane(0, jumpCableHeight);
    ResetStatus();
    doneJumpHero = false;
    // Lets meetGround treat the next ground contact as a landing.
    checkFalling = true;
    SetAniFalling();
    SetRigibodyNormal();
    AddForceHero(kFallPush);
    CameraController::instance->ResetTimeFollow();
}

void HeroController::rebuildTrack() {
    TerrainController& track = *TerrainController::instance;
    track.SetNewScene();
    Modules::runAffterDownBonus = true;
    // Counts from the end of the new list: with five chunks shown, this hides the cables of index
    // 3. It needs at least two chunks, and SetNewScene must have run first.
    Run::setShown(track.shownChunk(track.listShowTerrain.size() - 2).cables, false);
    clearTrackAround(Vec3(0)); // The hero cannot jump or slide until it has landed.
}
