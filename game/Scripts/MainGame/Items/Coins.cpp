/*
 * Keeps the run's coin count and its label in step by changing both in one function.
 */
#include "game/Scripts/MainGame/Items/Coins.h"

#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"

void addCoins(int count) {
    Modules::coinPlayer += count;
    Modules::textCoinPlay->setText(Modules::FormatString(Modules::coinPlayer));
}
