#pragma once

#include "game/Prelude.h"

/// What the player owns. The server holds the coins, keys, shields and blasters: its replies
/// overwrite those totals.
namespace Modules {

inline std::int64_t totalKey = 10;
inline std::int64_t totalCoin = 0;
inline std::int64_t totalShields = 5; ///< Hoverboards.
inline std::int64_t totalBlaster = 0;
/// Set with the totals by a server reply; from then on loading the save leaves them alone.
inline bool isWalletFromServer = false;

/// As the server last reported them. A run's record counts the keys spent from here.
inline std::int64_t TotalKeysWhileLogin = 0;
inline std::int64_t TotalShieldsWhileLogin = 0;

inline int totalScoreBooster = 0;
inline int totalHeadStart = 0;
inline int totalMysteryBox = 0; ///< Won in this run and not yet opened.

inline double totalScore = 100; ///< The best score.
inline float totalScoreNow = 0; ///< The score of the friend to beat.

inline constexpr int maxHoverboard = 9999;
inline constexpr int maxHeadstart = 10;
inline constexpr int maxScorebooster = 7;

} // namespace Modules
