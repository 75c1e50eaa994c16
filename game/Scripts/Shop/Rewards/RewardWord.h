#pragma once

#include "game/Prelude.h"

/// "Coins", "Keys"..., or "Coin", "Key"... for a quantity of one, in the player's language; empty
/// for an unknown type. The server spells the magnet differently from one endpoint to the next, so
/// the caller says how.
std::string rewardWord(std::string_view type, std::string_view magnetSpelling,
                       std::int64_t quantity);
