/*
 * Stores inbox messages and queues pushes in the database. A push is queued by account, not by
 * device, so it goes to whichever device is linked when the queue is collected. Collecting deletes
 * what it hands over, along with what has expired.
 */
#include "server/players/Messages.h"

#include "server/core/Time.h"

namespace server {
namespace {

/// Pushes carry invitations, which are worthless once the challenger has given up.
constexpr minutes kPushLifetime(2);

} // namespace

void Messages::postToInbox(const AccountId& account, const std::string& title,
                           const std::string& text) {
    db_.run("INSERT INTO inbox (account, title, message, time) VALUES (?, ?, ?, ?)", account, title,
            text, toStored(clock_.utcNow()));
}

void Messages::linkDevice(const AccountId& account, const std::string& pushToken) {
    // Drops the account's former device first, so that only the new one is linked; with an empty
    // token this is the whole job.
    db_.run("DELETE FROM devices WHERE account = ?", account);
    if (!pushToken.empty())
        db_.run("REPLACE INTO devices (push_token, account) VALUES (?, ?)", pushToken, account);
}

void Messages::push(const AccountId& account, const std::string& title, const std::string& body,
                    const Json& data) {
    const Json message = {{"from", "Trevanto"}, {"title", title}, {"body", body}, {"data", data}};
    db_.run("INSERT INTO pushes (account, message, time) VALUES (?, ?, ?)", account,
            toText(message), toStored(clock_.utcNow()));
}

Json Messages::takePushes(const std::string& pushToken) {
    // Clears old pushes of every account, not just this one: a push from 12:00 is gone for a
    // collection at 12:03.
    db_.run("DELETE FROM pushes WHERE time < ?", toStored(clock_.utcNow() - kPushLifetime));
    // An array from the start, so that an empty queue gives [] and not null.
    Json messages = Json::array();
    for (const Json& row : db_.run("SELECT id, message FROM pushes JOIN devices USING (account)"
                                   " WHERE push_token = ? ORDER BY id",
                                   pushToken)) {
        messages.push_back(Json::parse(textOf(row, "message")));
        db_.run("DELETE FROM pushes WHERE id = ?", row["id"]);
    }
    return messages;
}

} // namespace server
