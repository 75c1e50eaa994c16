#pragma once

@inc Prelude 

/// Adds to the run's coins, and shows the new count.
void addCoins(int count);
