#pragma once

#include <cstdint>

/// The classic pages' free gifts.
namespace Modules {

/// In the order of listIconBonus.
enum class Prize { Coins, Keys, Hoverboards, HeadStarts, ScoreBoosters };

/// How a prize is added to a total that the server also holds.
using Credit = void (*)(std::int64_t& total, std::int64_t amount);

/// Pays a prize on the device, as far as its kind's cap allows. Returns the amount to show: coins
/// come in whole hundreds.
int payPrize(
    Prize prize, int amount,
    Credit credit = [](std::int64_t& total, std::int64_t more) { total += more; });

/// Whether the hero given for sharing is already owned.
bool CheckReceivedFB();
/// There is nowhere to share to.
inline void ClickShareFB() {}

/// Unlocks the hoverboard given for a first online game.
void ShowBonusFirst();
/// Pays out the cooldown box that itemBonusViewAds names.
void RewardKeysSkis();

} // namespace Modules
