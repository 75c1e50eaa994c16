#pragma once

#include "game/Prelude.h"

/// Adds to the run's coins, and shows the new count.
void addCoins(int count);
