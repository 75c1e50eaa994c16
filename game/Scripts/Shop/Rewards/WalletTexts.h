#pragma once

#include "game/Prelude.h"

/// Writes the wallet's totals into a page's header.
void showWallet(Ref<Text> coins, Ref<Text> keys, Ref<Text> shields);

/// Rewrites every header that has been shown, so that totals which arrive after the player has
/// turned the page reach the one they are looking at.
void showWalletAgain();
