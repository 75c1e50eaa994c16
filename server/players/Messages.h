#pragma once

#include "server/players/Accounts.h"

namespace server {

/// The two ways to reach a player: the inbox, which keeps a message, and push, which hands it
/// once to the device that the player last signed in on.
class Messages {
public:
    Messages(Database& db, const engine::Clock& clock) : db_(db), clock_(clock) {}

    /// Both texts are kept in English, and read out in the reader's language at each reading; a
    /// text with values to fill in comes from messageText.
    void postToInbox(const AccountId& account, const std::string& title, const std::string& text);

    /// A device belongs to one account at a time. An empty token unlinks the account.
    void linkDevice(const AccountId& account, const std::string& pushToken);
    /// `data` is an object of texts.
    void push(const AccountId& account, const std::string& title, const std::string& body,
              const Json& data = Json::object());
    /// Empties the queue of the device's account. Pushes that waited too long are dropped.
    Json takePushes(const std::string& pushToken);

private:
    Database& db_;
    const engine::Clock& clock_;
};

} // namespace server
