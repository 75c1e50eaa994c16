/*
 * Moves match fees between wallets and the stakes table, and pays out results. Placing a stake
 * spends the fee and adds a row. Refunding and settling both begin by lifting that row, so
 * whichever comes first pays and a later one finds null and does nothing.
 */
#include "server/matches/Stakes.h"

namespace server {
namespace {

// Indexed by Result, so the order must follow that enum: Win, Loss, Draw.
constexpr std::array kResultNames = {"WIN", "LOST", "DRAW"};

} // namespace

Terms Stakes::termsFor(const Json& request) {
    for (const Json& table : services_.catalogue["tables"])
        if (table["roomFee"] == request.at("roomFee") &&
            table["noOfPlayers"] == request.at("noOfPlayers"))
            return {numberOf(table, "roomFee"), numberOf(table, "winAmount")};
    throw Refusal("This table is not open.");
}

Stakes::Id Stakes::place(const AccountId& account, const Terms& terms) {
    // Spending comes first, so a refusal by the wallet leaves no stake behind.
    services_.wallets.spend(account, terms.fee, "match entry");
    return services_.db.number("INSERT INTO stakes (account, fee) VALUES (?, ?) RETURNING id",
                               account, terms.fee);
}

void Stakes::refund(Id stake) {
    if (const Json row = lift(stake); !row.is_null())
        services_.wallets.add(row["account"], {.coins = row["fee"]}, "match refund");
}

void Stakes::refundAll() {
    for (const Json& row : services_.db.run("SELECT id FROM stakes"))
        refund(row["id"]);
}

void Stakes::settle(Id stake, Result result, const Terms& terms, const AccountId& opponent) {
    const Json row = lift(stake);
    if (row.is_null())
        return;
    // The amount follows `terms`, not the row's fee, so pass the terms that the stake was placed
    // with.
    services_.wallets.add(row["account"], {.coins = payout(result, terms)},
                          result == Result::Win ? "match prize" : "match refund");
    // The inner SELECT gives null when the opponent's account no longer exists.
    services_.db.run("INSERT INTO match_results (account, opponent, result, time)"
                     " VALUES (?, (SELECT id FROM accounts WHERE id = ?), ?, ?)",
                     row["account"], opponent, kResultNames[size_t(result)],
                     toStored(services_.now()));
}

std::int64_t Stakes::payout(Result result, const Terms& terms) {
    return result == Result::Win ? terms.prize : result == Result::Draw ? terms.fee : 0;
}

Json Stakes::lift(Id stake) {
    return services_.db.row("DELETE FROM stakes WHERE id = ? RETURNING account, fee", stake);
}

} // namespace server
