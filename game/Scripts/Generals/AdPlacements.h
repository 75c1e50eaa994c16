#pragma once

/// What the rewarded ad on screen is for. The page that asks for an ad sets one flag; the reward
/// dispatcher tests them.
namespace Modules {

inline bool IsDoubleTheCoins = false, isWatchOutfitAd = false;
inline bool isSpinWheelAd = false, isScratchCardAd = false, isGiftCardAd = false;
inline bool isEventUnlockAd = false, isEventScoreAd = false;
inline bool isAdScreenReward = false;
inline bool isShopItemAd = false, isShopMystryBoxAd = false;
inline bool isClEnvAd = false, isSpEnvAd = false, isTokyoEnvAd = false, isWWEnvAd = false,
            isDreamEnvAd = false;
inline bool isGameplayAd = false, isGameplay2Ad = false;

} // namespace Modules
