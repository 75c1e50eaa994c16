#pragma once

#include "game/Prelude.h"

/// The heroes and hoverboards, and what the player has chosen of them.
namespace Modules {

inline std::vector<Ref<Object>> listHeroUse; ///< Templates, published by ListCharacterUse.
inline std::vector<Ref<Object>> listSkisUse;

inline std::string codeHeroUse = "1";
inline std::string codeSkisUse = "001";
inline std::vector<std::string> listHeroUnlock{"1"};
inline std::vector<std::string> listSkisUnlock{"1"};
inline const std::string codeHeroReward = "002";
inline const std::string codeSkisReward = "002";

inline int currentSkin = 0;
inline bool isExclusiveAvatarPurchased = false;

} // namespace Modules
