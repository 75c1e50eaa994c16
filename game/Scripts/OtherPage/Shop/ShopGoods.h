#pragma once

#include "game/Prelude.h"

// What the classic shop sells, and where the shared state keeps it.

ENUM(SingleUseItem, Hoverboard, ChestBox, HeadStart, ScoreBooster)
ENUM(UpgradeItem, Jetpack, Sneakers, Magnet, Multiplier, Hoverbike, Hoverboard)

/// Whether the player may hold no more of it.
bool isAtCap(SingleUseItem item);
/// Adds one and saves. A chest box is opened, not held.
void addOne(SingleUseItem item);
/// The line under the item's name: how many the player holds.
std::string totalText(SingleUseItem item);

int levelOf(UpgradeItem item);
/// Adds a level and saves.
void raiseLevel(UpgradeItem item);
