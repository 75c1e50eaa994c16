/*
 * Reads and changes the amounts in the accounts table and logs what changed in the ledger. Both
 * ways to change a wallet end in add, which reads the row, limits the new totals, stores them and
 * then writes the ledger line.
 */
#include "server/players/Wallets.h"

#include "server/core/Refusal.h"
#include "server/core/Time.h"

namespace server {
namespace {

Goods withinLimits(Goods goods) {
    for (std::int64_t* total : {&goods.coins, &goods.keys, &goods.shields, &goods.blasters})
        *total = std::clamp<std::int64_t>(*total, 0, Wallets::kLargestTotal);
    return goods;
}

} // namespace

Goods Wallets::of(const AccountId& account) {
    const Json row =
        db_.row("SELECT coins, keys, shields, blasters FROM accounts WHERE id = ?", account);
    require(!row.is_null(), "This player no longer exists.");
    return {row["coins"], row["keys"], row["shields"], row["blasters"]};
}

void Wallets::add(const AccountId& account, const Goods& change, const std::string& reason) {
    const Goods before = of(account);
    const Goods after = withinLimits(before + change);
    // A change that the limits swallow whole, such as taking coins from an empty wallet, leaves no
    // ledger line.
    if (after == before)
        return;
    db_.run("UPDATE accounts SET coins = ?, keys = ?, shields = ?, blasters = ? WHERE id = ?",
            after.coins, after.keys, after.shields, after.blasters, account);
    // The ledger gets what really changed, not what was asked: 30 coins less 50 stop at 0, and the
    // line says -30.
    const Goods made = after - before;
    db_.run("INSERT INTO ledger (account, reason, coins, keys, shields, blasters, time)"
            " VALUES (?, ?, ?, ?, ?, ?, ?)",
            account, reason, made.coins, made.keys, made.shields, made.blasters,
            toStored(clock_.utcNow()));
}

void Wallets::spend(const AccountId& account, std::int64_t price, const std::string& reason,
                    const Goods& bought) {
    require(price >= 0 && of(account).coins >= price, "You don't have enough coins.");
    // Price and goods go in as one change, so a single ledger line covers the trade.
    add(account, bought - Goods{.coins = price}, reason);
}

} // namespace server
