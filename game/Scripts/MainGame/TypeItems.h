#pragma once

#include "engine/core/Reflect.h"

/// The kinds of pickup. "shield" is the hoverboard; the two "Tunner" kinds mark a tunnel's ends.
ENUM(TypeItems, coin, key, sneaker, magnet, jetpack, trampoline, xpoint, shield, scoreBooster,
     headStart, mysteryBox, hoverbike, balloon, missions, challenge, nextGate, roadBonus, boxBonus,
     startTunner, endTunner, invisibility, blaster, bigCoin, jumperCoin)
