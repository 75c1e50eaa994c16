/*
 * Writes the wallet's totals into headers and remembers those headers, so that showWalletAgain can
 * refresh them later.
 */
#include "game/Scripts/Shop/Rewards/WalletTexts.h"

#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"

namespace {

struct Header {
    Ref<Text> coins, keys, shields;

    void write() const {
        coins->setText(Modules::FormatString(double(Modules::totalCoin)));
        keys->setText(Modules::FormatString(double(Modules::totalKey)));
        shields->setText(Modules::FormatString(double(Modules::totalShields)));
    }
};

std::vector<Header> shownHeaders;

} // namespace

void showWallet(Ref<Text> coins, Ref<Text> keys, Ref<Text> shields) {
    // Drops headers whose label is gone, and the earlier entry of this same header, so that a page
    // shown repeatedly is listed once.
    std::erase_if(shownHeaders,
                  [&](const Header& each) { return !each.coins || each.coins == coins; });
    shownHeaders.push_back({coins, keys, shields});
    shownHeaders.back().write();
}

void showWalletAgain() {
    for (const Header& header : shownHeaders)
        if (header.coins)
            header.write();
}
