/*
 * Forwards static lookups to the catalogue held by the singleton. With no catalogue set, callers
 * get a null sprite or an empty string, much as for an unlisted name.
 */
#include "game/UISystem/Utilities/SpritesUtilsManager.h"

#include "engine/content/Register.h"

namespace Pelmark {

COMPONENT(SpritesUtilsManager, Component) {
    REQUIRED(SpriteUtilsSO);
}

Asset<Sprite> SpritesUtilsManager::GetSpriteImage(std::string_view name) {
    const auto& catalogue = Instance()->SpriteUtilsSO;
    return catalogue ? catalogue->GetSpriteImage(name) : nullptr;
}

std::string SpritesUtilsManager::GetSpriteCategories(std::string_view name) {
    const auto& catalogue = Instance()->SpriteUtilsSO;
    return catalogue ? catalogue->GetSpriteCategory(name) : std::string();
}

} // namespace Pelmark
