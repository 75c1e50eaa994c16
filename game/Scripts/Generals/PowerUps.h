#pragma once

#include "game/Prelude.h"

/// Which power-ups are on, and how long each lasts.
namespace Modules {

inline bool useShield = false; ///< The hoverboard.
inline bool usePower = false;  ///< The sneakers.
inline bool useMagnet = false;
inline bool useRocket = false; ///< The jetpack.
inline bool useTrampoline = false;
inline bool useXPoint = false; ///< The score multiplier.
inline bool useCable = false;  ///< The hoverbike.
inline bool useBonus = false;  ///< The bonus road.
inline bool useInvisibility = false;
inline bool useBlaster = false;

inline bool allowUseHoverbike = true; ///< Whether the head-start button is unlocked.

// The least and the most seconds, before upgrades

inline Vec2 timeUseSkis{15, 15};
inline Vec2 timeUsePower{15, 15};
inline Vec2 timeUseMagnet{15, 15};
inline Vec2 timeUseRocket{15, 15};
inline Vec2 timeUseXPoint{15, 15};
inline Vec2 timeUseCable{15, 15};
inline Vec2 timeUseInvisibility{15, 15};
inline Vec2 timeUseBlaster{20, 20};

inline constexpr int maxLevelItem = 5;
inline constexpr float timeAddPerLevel = 5;

inline int levelUpgradePower = 0;
inline int levelUpgradeMagnet = 0;
inline int levelUpgradeRocket = 0;
inline int levelUpgradeXPoint = 0;
inline int levelUpgradeInvisibility = 0;
inline int levelUpgradeCable = 0;
inline int levelUpgradeSkis = 0;
inline int levelUpgradeBlaster = 0;

} // namespace Modules
