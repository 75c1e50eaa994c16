#pragma once

#include "server/players/Accounts.h"
#include "server/players/Goods.h"

namespace server {

/// Every account's coins, keys, shields and blasters. Each change is written to the ledger with
/// its reason, so a wallet always equals the sum of its ledger lines.
class Wallets {
public:
    /// Some of the game's records read a total as a 32-bit number.
    static constexpr std::int64_t kLargestTotal = INT32_MAX;

    Wallets(Database& db, const engine::Clock& clock) : db_(db), clock_(clock) {}

    Goods of(const AccountId& account);

    /// Never refuses: a total that would go below zero stops there.
    void add(const AccountId& account, const Goods& change, const std::string& reason);
    /// Trades coins for `bought`. Throws Refusal when the coins are not there.
    void spend(const AccountId& account, std::int64_t price, const std::string& reason,
               const Goods& bought = {});

private:
    Database& db_;
    const engine::Clock& clock_;
};

} // namespace server
