#include "game/Scripts/Shop/Rewards/WalletTexts.h"

#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"

void showWallet(Ref<Text> coins, Ref<Text> keys, Ref<Text> shields) {
    coins->setText(Modules::FormatString(double(Modules::totalCoin)));
    keys->setText(Modules::FormatString(double(Modules::totalKey)));
    shields->setText(Modules::FormatString(double(Modules::totalShields)));
}
