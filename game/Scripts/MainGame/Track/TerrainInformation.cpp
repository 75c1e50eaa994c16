/*
 * Collects a chunk's movable objects with their original local places, then restores them each
 * time the chunk is laid. GetStart has to run before the first Restart, since it fills the lists
 * that a reset walks through. A reset is a small state machine that handles one object a call,
 * substitutes first and displayed objects second. Restart either drives it to its end at once or
 * leaves it to onFrame.
 */
#include "game/Scripts/MainGame/Track/TerrainInformation.h"

#include "engine/content/Register.h"
#include "engine/render/Material.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Appearance.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"

COMPONENT(TerrainInformation, Component) {
    REQUIRED(coinDisplays, coinInsteads);
    FIELDS(codeTerrain, lengthTerrain, listTerrainRan, percentRan, supportMenu, gameTheme,
           containDisplays, containInsteads, listObjectChilds, objectTwoSide, cables, slops,
           fullRoadcollider, Door, SkyMaterial, handelPerTime);
}

void TerrainInformation::onCreate() {
    Run::setShown(fullRoadcollider, false);
    Run::setShown(Door, false);
}

// The object lists and the place lists share their indices, so the places are read after both
// lists are complete. A second call would append everything again.
void TerrainInformation::GetStart() {
    collect(containDisplays, listDisplays);
    collect(containInsteads, listInsteads);
    for (Object& group : coinDisplays->children())
        collect(group, listDisplays);
    for (Object& group : coinInsteads->children())
        collect(group, listInsteads);
    for (const Ref<Object>& each : listObjectChilds) {
        // An obstacle or pickup is taken itself; anything else counts as a group, and its children
        // are taken.
        if (each->get<BarrierController>() || each->get<ItemInformation>())
            listDisplays.push_back(each);
        else
            collect(each, listDisplays);
    }
    for (const Ref<Object>& each : listDisplays)
        listOriginPointDisplays.push_back(each->localPosition());
    for (const Ref<Object>& each : listInsteads)
        listOriginPointInsteads.push_back(each->localPosition());
}

void TerrainInformation::collect(Ref<Object> group, std::vector<Ref<Object>>& list) {
    if (group)
        for (Object& child : group->children())
            list.emplace_back(child);
}

void TerrainInformation::Restart(bool handleSafe) {
    constexpr int kFewestEffects = 2;
    Run::setShown(cables, true);
    Run::setShown(objectTwoSide, Modules::reducedEffect != kFewestEffects);
    // Starting from the first substitute also drops whatever was left of an unfinished earlier
    // reset.
    runReset = 0;
    typeReset = ResetPhase::Substitutes;
    startReset = true;
    while (!handleSafe && startReset)
        resetNext();
}

void TerrainInformation::onFrame() {
    // The change of phase and the final stop each use up a call. With 3 substitutes, 8 displayed
    // objects and handelPerTime 10, a reset takes 13 calls: 10 in one frame and 3 in the next.
    for (int i = 0; startReset && i < handelPerTime; ++i)
        resetNext();
}

void TerrainInformation::resetNext() {
    const bool isDisplayed = typeReset == ResetPhase::Displayed;
    const auto& objects = isDisplayed ? listDisplays : listInsteads;
    if (runReset >= objects.size()) {
        // The end of the substitutes leads on to the displayed objects; the end of those stops the
        // reset. Substitutes go first because resetting hides them, which would undo a choice made
        // when a displayed object starts its pass.
        startReset = !isDisplayed;
        typeReset = ResetPhase::Displayed;
        runReset = 0;
        return;
    }
    // The index moves on before the null test; otherwise a destroyed object would hold the reset
    // at the same place, and the loop in Restart would not end.
    const size_t index = runReset++;
    const Ref<Object> each = objects[index];
    if (!each) // A gate is destroyed once it has been passed.
        return;
    each->setActive(false); // So that its way back is not swept.
    each->setLocalPosition(
        (isDisplayed ? listOriginPointDisplays : listOriginPointInsteads)[index]);
    if (isDisplayed) {
        each->setActive(true);
        startPass(*each);
    }
}
