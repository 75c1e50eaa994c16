#pragma once

#include "game/UISystem/SingletonBehaviour.h"
#include "game/UISystem/Utilities/SpriteUtilsSO.h"

namespace Pelmark {

/// Makes one catalogue of pictures reachable from everywhere.
class SpritesUtilsManager : public SingletonBehaviour<SpritesUtilsManager> {
public:
    Asset<Pelmark::SpriteUtilsSO> SpriteUtilsSO;

    static Asset<Sprite> GetSpriteImage(std::string_view name);
    static std::string GetSpriteCategories(std::string_view name);
};

} // namespace Pelmark
