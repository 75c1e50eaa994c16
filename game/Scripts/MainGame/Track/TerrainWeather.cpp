// What the shown chunks do to the sky and the weather.

#include "engine/render/Sky.h"
#include "game/Scripts/MainGame/Effects/RotateSkyBox.h"
#include "game/Scripts/MainGame/Effects/ZSetTransparency.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Setup/CreatePoolTerrains.h"
#include "game/Scripts/MainGame/Track/TerrainController.h"
#include "game/Scripts/MainGame/Track/TerrainInformation.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

// ZSetTransparency::instance is part of the test, so callers may use it without a check of their
// own.
bool isWinter() {
    return EnvironmentManager::isIn(Environment::WinterWonderland) && ZSetTransparency::instance;
}

float dayAlpha() {
    return Modules::gameTheme == GameTheme::Night ? 0 : 1;
}

} // namespace

// The surroundings are created once and kept, so later calls from ResetTerrain leave them alone.
void TerrainController::raiseSurroundings() {
    if (surroundings_)
        return;
    const auto pool = Modules::poolTerrains->get<CreatePoolTerrains>();
    surroundings_ = instantiate(pool->surroundings, Modules::containMainGame);
    surroundings_->setActive(true);
    windEffect = surroundings_->find("windEffect");
}

void TerrainController::setWinterLight() const {
    if (!isWinter())
        return;
    // A match sets the theme to Day before dayAlpha reads it, which makes the default transparency
    // 1.
    if (Modules::isMultiPlayer)
        Modules::gameTheme = GameTheme::Day;
    ZSetTransparency::instance->defaultTransparency = dayAlpha();
}

void TerrainController::followWinter() const {
    constexpr std::array<std::string_view, 4> kWindless{"A08", "B08", "C00", "C01"};
    if (!isWinter())
        return;
    // Judged by the first shown chunk, not by the one just laid, so wind and light change as the
    // hero gets there.
    const TerrainInformation& first = shownChunk(0);
    Run::setShown(windEffect, std::ranges::count(kWindless, first.codeTerrain) == 0);
    // The theme has to be stored before the fade, since dayAlpha reads it from Modules.
    // isWinterNight reads the same value when a start or a bonus road is chosen.
    Modules::gameTheme = first.gameTheme;
    ZSetTransparency::instance->FadeT(dayAlpha());
}

// Called after each chunk is laid: the first shown chunk gives the sky, and a door marks where one
// kind of chunk gives way to another.
void TerrainController::followDream() const {
    constexpr size_t kChunksForDoor = 3;
    showSkyOf(0);
    // Chunks 0 and 1 are each compared with the next one, so three have to be shown.
    if (!EnvironmentManager::isIn(Environment::DreamDimension) ||
        listShowTerrain.size() < kChunksForDoor)
        return;
    const auto isLastOfItsKind = [&](size_t index) {
        return shownChunk(index).codeTerrain != shownChunk(index + 1).codeTerrain;
    };
    // The nearer change wins. Codes A00, A00, B00 show the door of chunk 1; A00, B00, B00 show
    // that of chunk 0.
    if (isLastOfItsKind(0) || isLastOfItsKind(1))
        Run::setShown(shownChunk(isLastOfItsKind(0) ? 0 : 1).Door, true);
}

void TerrainController::showSkyOf(size_t index) const {
    // A chunk without a SkyMaterial leaves the current sky in place.
    if (EnvironmentManager::isIn(Environment::DreamDimension) && shownChunk(index).SkyMaterial)
        RotateSkyBox::instance->showDreamSky(shownChunk(index).SkyMaterial);
}
