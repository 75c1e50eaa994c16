/*
 * Keeps one row per account and item, with a claim count, the time of the last claim and an
 * unlocked flag. Both kinds of claim go through one upsert, whose WHERE decides whether an
 * existing row may be claimed again; a returned row means that it was.
 */
#include "server/players/Claims.h"

#include "server/core/Refusal.h"

namespace server {

Claims::State Claims::of(const AccountId& account, const std::string& item) {
    const Json row = db_.row(
        "SELECT count, time, unlocked FROM claims WHERE account = ? AND item = ?", account, item);
    if (row.is_null())
        return {};
    return {numberOf(row, "count"), fromStored(numberOf(row, "time")), row["unlocked"] != 0};
}

void Claims::claim(const AccountId& account, const std::string& item, DateTime now) {
    // As `since`, the largest value lets repeated claims through, because stored times lie below
    // it.
    made(account, item, now, INT64_MAX);
}

void Claims::claimOnce(const AccountId& account, const std::string& item, DateTime now,
                       DateTime since, const char* refusal) {
    require(made(account, item, now, toStored(since)), refusal);
}

bool Claims::setUnlocked(const AccountId& account, const std::string& item, bool isUnlocked) {
    // The WHERE skips a row that already holds this value, so no row comes back and the answer is
    // false.
    return !db_.run("INSERT INTO claims (account, item, unlocked) VALUES (?1, ?2, ?3)"
                    " ON CONFLICT DO UPDATE SET unlocked = ?3 WHERE unlocked != ?3 RETURNING item",
                    account, item, isUnlocked)
                .empty();
}

bool Claims::made(const AccountId& account, const std::string& item, DateTime now,
                  std::int64_t since) {
    // `count = 0` admits a row without a claim, whatever its time. With `since` at 1000, a last
    // claim at 999 allows another and one at 1000 does not.
    return !db_.run("INSERT INTO claims (account, item, count, time) VALUES (?1, ?2, 1, ?3)"
                    " ON CONFLICT DO UPDATE SET count = count + 1, time = ?3"
                    " WHERE count = 0 OR time < ?4 RETURNING count",
                    account, item, toStored(now), since)
                .empty();
}

} // namespace server
