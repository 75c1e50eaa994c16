// What each kind of pickup gives.

#include "engine/physics/Body.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Items/Coins.h"
#include "game/Scripts/MainGame/Items/HighItemsController.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/MainGame/RunQueries.h"

using enum TypeItems;

namespace {

void playPickupEffect(const ItemInformation& item) {
    HighItemsController& effects = HighItemsController::shared();
    const Vec3 point = item.object().position();
    if (item.typeItem == bigCoin)
        effects.PlayEffectEatBigCoins(point);
    else if (item.isCoin())
        effects.PlayEffectEatCoins(point);
    else
        effects.PlayEffectEatItems(point);
    // Tested apart from the chain above, so a jumper coin gets this effect as well as the one
    // chosen there.
    if (item.typeItem == jumperCoin)
        effects.PlayEffectEatJumperCoins(point);
}

void stock(int& total, int most, void (*save)()) {
    // A full stock stays full: with 5 of 5, the smaller of 6 and 5 is kept, and it is still saved.
    total = std::min(total + 1, most);
    save();
}

void stockBlaster() {
    ++Modules::totalBlaster;
    ++Modules::totalBlasterCollected;
    Modules::textTotalBlaster->setText(Modules::FormatString(double(Modules::totalBlaster)));
}

} // namespace

// Handles contact with a pickup: gates and tunnel marks return early, and the rest play an effect,
// are reset and hidden, and pass their kind to RunFunctionItem.
void HeroController::takePickup(ItemInformation& item) {
    // Kind and position are read first because they are needed after ResetItem.
    const TypeItems kind = item.typeItem;
    const Vec3 point = item.object().position();
    if (kind == nextGate)
        return followGate(item);
    // The start of a tunnel forbids the hoverbike and its end allows it again.
    if (kind == startTunner || kind == endTunner)
        return Modules::SetAllowHoverbike(kind == endTunner);
    // Coins, and items marked heightItem, are ignored until they are up for grabs.
    if ((kind == coin || kind == jumperCoin || item.heightItem) && !item.isUpForGrabs())
        return;
    // These three move the hero, so it is first put exactly on the pickup, with z at 0.
    if (kind == trampoline || kind == roadBonus || kind == balloon)
        body_->teleport({point.x, point.y, 0});
    if (kind == balloon)
        takeBalloon(item);
    else
        playPickupEffect(item);
    // countLetter reads these two members later, so they are copied before the item is reset.
    if (kind == challenge) {
        valueChallenge = item.valueText;
        indexChallenge = item.indexText;
    }
    item.ResetItem();
    // A trampoline and a bonus road stay visible after use; other pickups disappear.
    item.object().setActive(kind == trampoline || kind == roadBonus);
    RunFunctionItem(kind, point.x, false);
}

// Gives the effect of one item without needing the object it came from. useBuy matters only for
// the score booster: true raises the multiplier at once, false adds one to the stock.
void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
    constexpr int kJumperCoinValue = 100;
    switch (codeItem) {
    case coin:
        return addCoins(1);
    case bigCoin:
        return addCoins(bigCoinValue);
    case jumperCoin:
        return addCoins(kJumperCoinValue);
    case key:
        ++Modules::totalKey;
        return;
    case shield:
        ++Modules::totalShields, ++Modules::totalShieldCollected;
        return;
    case mysteryBox:
        ++Modules::totalMysteryBox;
        return;
    case blaster:
        return stockBlaster();
    case headStart:
        return stock(Modules::totalHeadStart, Modules::maxHeadstart, Modules::SaveHeadStart);
    case scoreBooster:
        if (useBuy)
            return raiseMultiplier(1);
        return stock(Modules::totalScoreBooster, Modules::maxScorebooster,
                     Modules::SaveScoreBooster);
    case sneaker:
        return addSneakers();
    case magnet:
        return addMagnet();
    case invisibility:
        return addInvisibility();
    case xpoint:
        return addMultiplier();
    case jetpack:
    case hoverbike:
    case trampoline:
        return launch(codeItem, pointXItems);
    case balloon:
        return SetAniAddBalloon(pointXItems);
    case missions:
        return countMissionItem();
    case challenge:
        return countLetter();
    case roadBonus:
        return enterBonusRoad(pointXItems);
    case boxBonus:
        return openBonusBox();
    // takePickup deals with these before it gets here, so there is nothing to give.
    case nextGate:
    case startTunner:
    case endTunner:
        return;
    }
}

// Lets the camera follow a point on the gate for two seconds, then SetBackObjectFollow returns it
// to the hero. A gate without such a point is ignored.
void HeroController::followGate(ItemInformation& gate) {
    constexpr float kLag = 0.5f, kSeconds = 2;
    if (!gate.pointFllow)
        return;
    itemCamera = gate.object();
    // The gate is detached so that it no longer depends on its parent while the camera follows it.
    // The hero then has to destroy it, which SetBackObjectFollow does.
    itemCamera->setParentKeepingWorld({});
    CameraController::instance->objectFollow = gate.pointFllow;
    CameraController::instance->timeFollow = kLag;
    invoke(&HeroController::SetBackObjectFollow, kSeconds);
}

void HeroController::SetBackObjectFollow() {
    CameraController::instance->objectFollow = object();
    CameraController::instance->ResetTimeFollow();
    if (itemCamera)
        itemCamera->destroy();
}

void HeroController::countMissionItem() {
    using namespace Modules;
    if (dataMissionsUse.empty())
        return;
    // The test is for equality, so the reward comes on the pickup that reaches the total: with 9
    // of 10 counted, the next one finishes the mission.
    const bool isDone = ++runItemMissions == totalItemMissions;
    panelMissions->setActive(!isDone);
    if (!isDone)
        return UpdateValueMissions();
    newMissions = false;
    // The finished mission moves to the old record before both are saved, so the two saves agree.
    dataMissionsOld = std::exchange(dataMissionsUse, "");
    SaveDataMissionsOld();
    SaveDataMissions();
    BonusMissionsChallenge(indexBonusMissions, "", totalBonusMissions);
}

void HeroController::countLetter() {
    using namespace Modules;
    // Letters count only in order: with two collected, only the letter with index 2 is taken, and
    // a repeated or later one is ignored.
    if (dataChallengeUse.empty() || indexChallenge != std::ssize(listTextColect))
        return;
    listTextColect.push_back(valueChallenge);
    // Comparing lengths is enough, because the order was checked on the way in.
    const bool isDone = listTextColect.size() == listTextRequire.size();
    if (!isDone)
        return PageMainGame::Instance->showChallenge();
    panelChallenge->setActive(false);
    newChallenge = false;
    dataChallengeOld = std::exchange(dataChallengeUse, "");
    SaveDataChallengeOld();
    SaveDataChallenge();
    BonusMissionsChallenge(indexBonusChallenge, "", totalBonusChallenge);
}
