#pragma once

/// The classic pages' free gifts.
namespace Modules {

/// Whether the hero given for sharing is already owned.
bool CheckReceivedFB();
/// There is nowhere to share to.
inline void ClickShareFB() {}

/// Unlocks the hoverboard given for a first online game.
void ShowBonusFirst();
/// Pays out the cooldown box that itemBonusViewAds names.
void RewardKeysSkis();

} // namespace Modules
