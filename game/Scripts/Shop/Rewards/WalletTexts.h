#pragma once

#include "game/Prelude.h"

/// Writes the wallet's totals into a page's header.
void showWallet(Ref<Text> coins, Ref<Text> keys, Ref<Text> shields);
