/*
 * Stores a count and a time per account and name, replacing the whole row on each write. Raising
 * and claiming read the count first and then write through the same setter, so both renew the time
 * as well.
 */
#include "server/players/Marks.h"

#include "server/core/Refusal.h"
#include "server/core/Time.h"

namespace server {

std::int64_t Marks::count(const AccountId& account, const std::string& name) {
    return db_.number("SELECT count FROM marks WHERE account = ? AND name = ?", account, name);
}

DateTime Marks::time(const AccountId& account, const std::string& name) {
    return fromStored(
        db_.number("SELECT time FROM marks WHERE account = ? AND name = ?", account, name));
}

// A count of zero still writes a row with a new time, though `has` then says no.
void Marks::set(const AccountId& account, const std::string& name, std::int64_t count) {
    db_.run("REPLACE INTO marks (account, name, count, time) VALUES (?, ?, ?, ?)", account, name,
            count, toStored(clock_.utcNow()));
}

void Marks::raise(const AccountId& account, const std::string& name) {
    set(account, name, count(account, name) + 1);
}

void Marks::claimOnce(const AccountId& account, const std::string& name) {
    require(!has(account, name), "You have already claimed this reward.");
    set(account, name, 1);
}

} // namespace server
