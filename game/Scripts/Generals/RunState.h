#pragma once

#include "game/Prelude.h"

/// Pausing stops the clock and leaves the status as it is.
ENUM(StatusGame, menu, start, play, pause, flyScene, over, bonusEffect, stop)

/// The state and counters of the run. RunFlow.h resets them.
namespace Modules {

inline StatusGame statusGame = StatusGame::menu;
inline DateTime StartGamePlayTime; ///< The epoch until the play control starts the run.
inline std::string runRecordId;    ///< Names every record of this run; made with the first.
inline bool autoTapPlay = false;   ///< The next run begins without a tap on the menu.
inline bool showScorePlay = false; ///< The ranking page shows this run's score.
inline std::string nextPageOpenBox = "ShowAchievement"; ///< What follows the mystery boxes.

// Speed

inline constexpr float kStartSpeed = 0.78f;
inline float speedGame = kStartSpeed;
inline float maxSpeedGame = 1.5f;
inline float moreSpeedAni = 0;
inline float maxSpeedAni = 1;
inline float speedAddMoreUse = 1;             ///< A further factor of the track's speed...
inline constexpr float speedSlowCollider = 0; ///< ...after a side hit...
inline constexpr float speedAddUseRocket = 2; ///< ...and in flight.

// Score

inline int coinPlayer = 0;
inline double scorePlayer = 0;
inline std::int64_t previousGameScore = 0; ///< A contest run goes on from here.
inline int xPointPlayer = 1;               ///< The score multiplier.
inline int numberXpoint = 1;

// What the run's record reports

inline int totalShieldCollected = 0;
inline int totalMagnetCollected = 0;
inline int totalKeysCollected = 0;
inline int totalInvisibilityCollected = 0;
inline int totalBlasterCollected = 0;
inline int BlasterCollectedfromAds = 0;
inline int coinsCollectedfromAds = 0;
inline int shieldCollectedfromAds = 0;
inline std::int64_t deductedBlaster = 0;
inline std::int64_t deductedShield = 0;

// Reviving

inline int nu = 1;         ///< The next revive's price in keys.
inline int timeSaveMe = 1; ///< The price being paid, and one more once it is.

// The chaser

inline int distanceEnemy = 1;              ///< 0 has caught the hero, 1 is near, 2 is far.
inline constexpr int timeFarEnemy = 10000; ///< Seconds until it falls back after a side hit.

// The track

inline bool startBonusRoad = false;
inline bool runAffterDownBonus = false; ///< The track may move behind the bonus transition.
inline bool runGameOverEffect = false;  ///< The slide after a crash is done.
inline bool getPointFirst = false;      ///< That slide has taken its starting point.
inline bool isTunnel = false;
inline int lastTerrain = 0; ///< The track's chunk position at the hero's last restart.
inline constexpr float timeShowChest = 0; ///< Seconds until the speed returns after a bonus road.

// Reach along the track, in world units

inline constexpr float rangeReborn = 100;   ///< Cleared around the hero at a revive.
inline constexpr float rangeRunObj = 150;   ///< Moving obstacles move.
inline constexpr float rangeShowCoin = 500; ///< Hidden pickups show.
inline constexpr float rangeTakeOff = 30;   ///< Kept clear while no run is on.
inline constexpr float rangeHireBack = 10;  ///< What is further behind is hidden.

// The tutorial

inline std::string gameGuide = "No"; ///< "YES" while the tutorial is still to do.
inline bool tutorialjustOver = false;
inline int stepGuide = 0; ///< 0 to 6.

inline bool isTutorialPending() {
    return gameGuide == "YES";
}

} // namespace Modules
