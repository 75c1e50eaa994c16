#include "game/Scripts/MainGame/Items/Coins.h"

@inc Text Formatting RunState SceneRefs

void addCoins(int count) {
    Modules::coinPlayer += count;
    Modules::textCoinPlay->setText(Modules::FormatString(Modules::coinPlayer));
}
