#pragma once

#include "server/core/Services.h"

namespace server {

/// What a table of the catalogue costs and pays.
struct Terms {
    std::int64_t fee = 0;
    std::int64_t prize = 0;

    bool operator==(const Terms&) const = default;
};

/// The coins that players have put on matches. A stake is a row of the database from the moment
/// it leaves the wallet until it is settled, so it is settled once, and outlives a killed server.
/// Every call belongs inside a transaction.
class Stakes {
public:
    using Id = std::int64_t;
    enum class Result { Win, Loss, Draw };

    explicit Stakes(Services& services) : services_(services) {}

    /// The catalogue's terms for the fee that the request names. The prize it names is ignored.
    Terms termsFor(const Json& request);

    /// Takes the fee from the wallet, or refuses. No id is ever used twice.
    Id place(const AccountId& account, const Terms& terms);
    void refund(Id stake);
    /// For stakes whose matches ended with an earlier run of the server.
    void refundAll();
    /// Pays what `result` is worth, and records the match.
    void settle(Id stake, Result result, const Terms& terms, const AccountId& opponent);

    /// A draw gives the fee back.
    static std::int64_t payout(Result result, const Terms& terms);

private:
    /// Removes the stake and returns its row: null if it is settled, or its account is deleted.
    Json lift(Id stake);

    Services& services_;
};

} // namespace server
