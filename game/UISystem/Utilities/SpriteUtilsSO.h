#pragma once

#include "game/Prelude.h"

namespace Pelmark {

struct SpriteData {
    std::string Name;
    Asset<engine::Sprite> Sprite;
    std::string Category;
};
RECORD(SpriteData, Name, Sprite, Category)

struct RewardCategories {
    std::string RewardCategoryName;
};
RECORD(RewardCategories, RewardCategoryName)

/// A catalogue of pictures by name. Currencies are searched before power-ups.
struct SpriteUtilsSO {
    static constexpr std::string_view kKind = "sprite-catalogue";
    static Asset<SpriteUtilsSO> load(const engine::AssetSource& source);

    std::vector<SpriteData> GameCurrencySprites;
    std::vector<SpriteData> GamePowerUpSprites;
    std::vector<Pelmark::RewardCategories> RewardCategories;

    /// Both are empty for a name that is not listed.
    Asset<Sprite> GetSpriteImage(std::string_view name) const { return find(name).Sprite; }
    std::string GetSpriteCategory(std::string_view name) const { return find(name).Category; }

private:
    SpriteData find(std::string_view name) const;
};
RECORD(SpriteUtilsSO, GameCurrencySprites, GamePowerUpSprites, RewardCategories)

} // namespace Pelmark
