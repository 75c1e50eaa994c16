// Which chunk comes next, and where it goes.

#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

CreatePoolTerrains& pool() {
    return *Modules::poolTerrains->get<CreatePoolTerrains>();
}

bool isWinterNight() {
    return Modules::gameTheme == GameTheme::Night;
}

// Both ends are included, so drawBetween(1, 8) can give 8.
int drawBetween(int first, int last) {
    return Random::range(first, last + 1);
}

} // namespace

// The set is picked by indexScenesNow, so a position has meaning only together with that index,
// and at() throws for either one out of range.
const std::vector<Ref<Object>>& TerrainController::pooledChunks() const {
    return pool().listUseTerrain.at(size_t(indexScenesNow)).listTerrain;
}

TerrainInformation& TerrainController::pooledChunk(int position) const {
    return *pooledChunks().at(size_t(position))->get<TerrainInformation>();
}

void TerrainController::ResetTerrain() {
    // Without this, a speed timer left from the previous run would go on beside the new one and
    // raise the speed twice as often.
    cancelInvokes();
    raiseSurroundings();
    maxShowTerrainFront = originMaxShowFront;
    const bool isSavedSetNormal =
        std::ranges::count(listIndexScenesNormal, Modules::indexTypeTerrain);
    // A saved set is used only if it is one of the normal ones; a bonus set or a match falls back
    // to 0. This has to be settled before drawStart, which counts the chunks of the current set.
    indexScenesNow = !Modules::isMultiPlayer && isSavedSetNormal ? Modules::indexTypeTerrain : 0;
    listCodeTerrain = Modules::isMultiPlayer ? "" : Modules::listCodeTerrain;
    setWinterLight();
    runCodeTerrain = Modules::isMultiPlayer ? 0 : drawStart();
    runFront = 1;
    hideShownChunks();
    // The first chunk lies under the hero and is reset at once; the others spread their reset over
    // later frames.
    for (int i = 0; i < maxShowTerrainFront; ++i)
        AddNewTerrain(i > 0);
    invoke(&TerrainController::UpdateSpeedMap, timeChangeSpeed);
}

void TerrainController::SetNewScene(int) {
    ResetTerrain();
}

/// A random position, or the next one on which a run may start.
int TerrainController::drawStart() const {
    int position = Random::range(0, chunkCount());
    // These ranges are positions in the set, and the search below may still move on from them to a
    // chunk that supports a start.
    if (Modules::statusGame == StatusGame::bonusEffect) {
        if (EnvironmentManager::isIn(Environment::WinterWonderland))
            position = isWinterNight() ? drawBetween(14, 21) : drawBetween(1, 8);
        else if (EnvironmentManager::isIn(Environment::DreamDimension))
            position = drawBetween(2, 12);
    }
    // The search wraps round: from position 6 of 8, with 6 and 7 unsuitable, it tries 6, 7 and
    // then 0. If no chunk is suitable, the drawn position stands.
    for (int tries = 0; tries < chunkCount(); ++tries)
        if (const int next = (position + tries) % chunkCount(); pooledChunk(next).supportMenu)
            return next;
    return position;
}

// Lays the bonus road from its last chunk backward, so that it can rewind past the hero to its
// beginning. The normal speed is kept in oldSpeedGame for endRewind.
void TerrainController::SetBonusScene() {
    constexpr int kDayRoad = 1, kNightRoad = 2;
    maxShowTerrainFront = originMaxShowFront + 1;
    oldSpeedGame = std::exchange(Modules::speedGame, 0);
    runFront = -1;
    hideShownChunks();
    indexScenesNow = Random::pick(listIndexScenesBonus);
    // In this environment the light decides the road, in place of the random pick.
    if (EnvironmentManager::isIn(Environment::WinterWonderland))
        indexScenesNow = isWinterNight() ? kNightRoad : kDayRoad;
    listCodeTerrain.clear();
    // This needs the new indexScenesNow, since chunkCount looks at the current set.
    runCodeTerrain = chunkCount() - 1;
    for (int i = 0; i < originMaxShowBack + 1; ++i)
        AddNewTerrain(true);
    invoke(&TerrainController::UpdateSpeedBack, Modules::timeShowChest);
}

/// Every pooled one, since the pool may still show the chunks of an earlier scene.
void TerrainController::hideShownChunks() {
    for (Object& chunk : pool().object().children())
        chunk.setActive(false);
    listShowTerrain.clear();
}

void TerrainController::AddNewTerrain(bool handleSafe) {
    // A position below 0 means that the rewind has laid its first chunk in track order, so the
    // road is complete.
    if (runCodeTerrain < 0)
        return endRewind();
    // A bonus road does not start over; once its positions are used up, nothing more is laid.
    if (runCodeTerrain >= chunkCount() && Modules::useBonus)
        return;
    // The normal track wraps round to 0. In the tutorial it wraps after the first
    // maxShowTerrainFront chunks and repeats just those.
    if (runCodeTerrain >= (Run::isInTutorial() ? maxShowTerrainFront : chunkCount()))
        runCodeTerrain = 0;
    lay(chooseChunk(), handleSafe);
    followDream();
    followWinter();
    // The position moves on after the choice, because findSpare measures its distances from the
    // chunk being replaced.
    runCodeTerrain += runFront;
}

// Turns a finished rewind into a road that runs forward. A rewind removes no chunk, so a set of 5
// has been laid as 4, 3, 2, 1, 0. Reversing the list restores track order, and the next position
// becomes 5.
void TerrainController::endRewind() {
    runCodeTerrain = int(listShowTerrain.size());
    std::ranges::reverse(listShowTerrain);
    // A boost that is still pending would otherwise be added to the restored speed.
    cancelInvoke(&TerrainController::UpdateSpeedBack);
    runFront = 1;
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    Modules::ShowMessageBonusRoad(Modules::kBonusRoadMessage);
}

TerrainInformation& TerrainController::chooseChunk() {
    TerrainInformation& ordered = pooledChunk(runCodeTerrain);
    // Both players of a match get the same track.
    if (runFront < 0 || Modules::isMultiPlayer)
        return ordered;
    const Ref<TerrainInformation> spare = findSpare(drawReplacement(ordered));
    // The ordered chunk is laid when no replacement was drawn or no copy of it is free.
    return spare ? *spare : ordered;
}

/// Empty for none. A saved code is used up whether or not it fits.
std::string TerrainController::drawReplacement(const TerrainInformation& ordered) {
    const std::vector<std::string>& codeTerRan = ordered.listTerrainRan;
    // Saved codes take precedence over chance until they run out.
    if (listCodeTerrain.empty())
        return Random::chance(ordered.percentRan) && !codeTerRan.empty() ? Random::pick(codeTerRan)
                                                                         : "";
    const std::string saved = listCodeTerrain.substr(0, listCodeTerrain.find(';'));
    // The separator goes too: "A00;B08" gives "A00" and leaves "B08". For the last code the extra
    // character is beyond the end, which erase tolerates, and the list is empty.
    listCodeTerrain.erase(0, saved.size() + 1);
    // A saved code that is no alternative of the ordered chunk, such as that chunk's own, gives
    // empty, and the ordered chunk is laid.
    return std::ranges::count(codeTerRan, saved) > 0 ? saved : "";
}

/// A hidden copy that the order will not ask for while it is still shown.
Ref<TerrainInformation> TerrainController::findSpare(const std::string& code) const {
    // The first chunk laid has the hero on it, and the tutorial is held to the same rule, so both
    // need a chunk with supportMenu.
    const bool mustBeSafe = listShowTerrain.empty() || Run::isInTutorial();
    for (int position = 0; !code.empty() && position < chunkCount(); ++position) {
        TerrainInformation& copy = pooledChunk(position);
        // Adding the count keeps the difference from going negative. With 10 chunks and position 8
        // to be laid, position 1 is 3 turns away and position 2 is 4; if 4 are shown at a time,
        // the first is due and the second is free.
        const int turnsAway = (position - runCodeTerrain + chunkCount()) % chunkCount();
        const bool isDue = turnsAway < maxShowTerrainFront ||
                           (Run::isInTutorial() && position < maxShowTerrainFront);
        if (copy.codeTerrain == code && !copy.object().isActive() && !isDue &&
            (copy.supportMenu || !mustBeSafe))
            return copy;
    }
    return {};
}

void TerrainController::lay(TerrainInformation& chunk, bool handleSafe) {
    float z = 0;
    if (!listShowTerrain.empty()) {
        const TerrainInformation& last = shownChunk(listShowTerrain.size() - 1);
        // Half of each length makes the two chunks meet end to end. With lengths 60 and 40 and the
        // last at z 100, the new one goes to 150, or to 50 in a rewind.
        z = last.z() + float(runFront) * (last.lengthTerrain + chunk.lengthTerrain) / 2;
    }
    chunk.object().setPosition({0, 0, z});
    chunk.object().setActive(true);
    chunk.Restart(handleSafe);
    Run::setShown(chunk.slops, true);
    Run::setShown(chunk.fullRoadcollider, false);
    // followDream may have shown the door during an earlier use of this chunk.
    Run::setShown(chunk.Door, false);
    listShowTerrain.emplace_back(chunk.object());
}
