/*
 * Moves the shown chunks in each late frame and turns their travel into score. A frame may play
 * the recoil of a finished run, roll the track toward the hero or, while runFront is negative,
 * rewind a bonus road. Rolling and rewinding both call AddNewTerrain once the chunk at the end
 * concerned reaches its threshold. The pace comes from the shared Modules::speedGame, which two
 * timed calls raise. Nothing moves until ResetTerrain or SetBonusScene has laid chunks.
 */
#include "game/Scripts/MainGame/Track/TerrainController.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

COMPONENT(TerrainController, Component) {
    FIELDS(listIndexScenesNormal, listIndexScenesBonus, originMaxShowFront, originMaxShowBack,
           numEditSpeed, pointBySpeed, timeChangeSpeed, destanShowMore, distanEffect, speedEffect,
           listOfstaticCodeTerrain, sticCodeTerrain, speedTxt);
}

void TerrainController::onCreate() {
    instance = this;
}

float TerrainController::speed() const {
    return numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse;
}

TerrainInformation& TerrainController::shownChunk(size_t index) const {
    return *listShowTerrain.at(index)->get<TerrainInformation>();
}

// Reaches the chunks shown now; one laid later starts with this collider hidden again.
void TerrainController::setFullRoad(bool isOn) const {
    for (size_t i = 0; i < listShowTerrain.size(); ++i)
        Run::setShown(shownChunk(i).fullRoadcollider, isOn);
}

void TerrainController::onLateFrame() {
    if (listShowTerrain.empty() || Time::scale() == 0)
        return;
    // The recoil repeats frame by frame until it sets runGameOverEffect itself.
    if (Run::isOver() && !Modules::runGameOverEffect)
        recoil();
    if (!isRolling())
        return;
    const float distance = roll();
    if (runFront > 0 && !Run::isInTutorial())
        addScore(distance);
    // The exchange clears the flag, so the objects are shown once for each tutorial that ends.
    if (!Modules::isMultiPlayer && std::exchange(Modules::tutorialjustOver, false))
        showObjectsAfterTutorial();
}

bool TerrainController::isRolling() const {
    return (Run::isPlaying() || Modules::statusGame == StatusGame::bonusEffect) &&
           (!Modules::panelBGEffectBonus->isActive() || Modules::runAffterDownBonus);
}

void TerrainController::recoil() {
    // The first call after getPointFirst was cleared notes where the recoil begins.
    if (!std::exchange(Modules::getPointFirst, true))
        pointFirst = shownChunk(0).z();
    moveChunks(speedEffect);
    // With a step of 0.25 and a limit of 3, a start at z 0 gives exactly 3 after 12 frames, which
    // is not yet beyond the limit; the 13th frame ends the recoil.
    Modules::runGameOverEffect = shownChunk(0).z() > pointFirst + distanEffect;
}

/// Returns the distance that counts for the score.
float TerrainController::roll() {
    const float distance = speed() * Time::delta();
    if (runFront < 0) {
        rewind(distance);
        return 0;
    }
    moveChunks(-distance);
    const TerrainInformation& first = shownChunk(0);
    // The chunk's far end must lie destanShowMore behind the hero: at length 60 and a margin of
    // 15, it has passed once its middle reaches z -45.
    if (first.z() > -first.lengthTerrain / 2 - destanShowMore)
        return distance;
    // The passed chunk leaves the list before the next is laid, because AddNewTerrain takes
    // weather and sky from whichever chunk is then first. With useBonus it stays, and laying goes
    // on until the set has no further position.
    if (!Modules::useBonus) {
        first.object().setActive(false);
        listShowTerrain.erase(listShowTerrain.begin());
    }
    AddNewTerrain(true);
    return distance;
}

/// One chunk is laid in a frame at most, so a frame goes no further than the last one laid.
void TerrainController::rewind(float distance) {
    // The chunk laid last is the rearmost here. If its middle is at z -60 and the margin is 15,
    // room is 45, so a step of 50 is cut to 45 and the next chunk is laid.
    const float room = -destanShowMore - listShowTerrain.back()->position().z;
    moveChunks(std::min(distance, room));
    if (distance >= room)
        AddNewTerrain(true);
}

// A positive distance moves the chunks away from the hero, a negative one toward and past it.
void TerrainController::moveChunks(float distance) const {
    for (const Ref<Object>& chunk : listShowTerrain)
        chunk->translate(engine::kForward * distance);
}

void TerrainController::addScore(float distance) const {
    Modules::scorePlayer += distance * pointBySpeed * float(Modules::xPointPlayer);
    Modules::mpScore = Modules::FormatString(Modules::scorePlayer);
    Modules::textScorePlay->setText(Modules::mpScore);
}

void TerrainController::showObjectsAfterTutorial() const {
    constexpr float kOutOfSight = 430;
    for (size_t i = 0; i < listShowTerrain.size(); ++i)
        for (const Ref<Object>& each : shownChunk(i).listObjectChilds)
            if (each && each->position().z >= kOutOfSight)
                each->setActive(true);
}

void TerrainController::UpdateSpeedMap() {
    constexpr float stepSpeedMove = 0.003f;
    // The limit is tested before the step is added, so the speed can pass it by less than one step
    // until the next call pulls it back. That call returns without another invoke, which ends the
    // chain until ResetTerrain starts a new one.
    if (Run::isPlaying() && Modules::speedGame > Modules::maxSpeedGame) {
        Modules::speedGame = Modules::maxSpeedGame;
        return;
    }
    // Outside play the speed holds still, but the timer keeps running.
    if (Run::isPlaying())
        Modules::speedGame += stepSpeedMove;
    invoke(&TerrainController::UpdateSpeedMap, 1);
    if (speedTxt)
        speedTxt->setText(fmt::format("{}", Modules::speedGame));
}

void TerrainController::UpdateSpeedBack() {
    constexpr float kInForest = 500.75f, kUnderwater = 250.75f, kElsewhere = 200.75f;
    // SetBonusScene has set the speed to 0, so the rewind stands still until this boost. From 0,
    // with numEditSpeed 0.75 and speedAddMoreUse 1, kElsewhere gives about 150 units a second.
    // endRewind puts the old speed back.
    Modules::speedGame += EnvironmentManager::isIn(Environment::Forest)       ? kInForest
                          : EnvironmentManager::isIn(Environment::Underwater) ? kUnderwater
                                                                              : kElsewhere;
}
