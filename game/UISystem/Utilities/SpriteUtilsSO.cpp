/*
 * Looks pictures up by a linear search through two lists. A name in both yields the currency
 * entry, and a miss yields a default entry with empty fields.
 */
#include "game/UISystem/Utilities/SpriteUtilsSO.h"

#include "engine/content/Fields.h"
#include "engine/ui/Sprite.h"

namespace Pelmark {

ASSET(SpriteUtilsSO);

Asset<SpriteUtilsSO> SpriteUtilsSO::load(const engine::AssetSource& source) {
    return engine::loadRecord<SpriteUtilsSO>(source);
}

SpriteData SpriteUtilsSO::find(std::string_view name) const {
    for (const auto* list : {&GameCurrencySprites, &GamePowerUpSprites})
        for (const SpriteData& entry : *list)
            if (entry.Name == name)
                return entry;
    return {};
}

} // namespace Pelmark
