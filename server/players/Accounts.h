#pragma once

#include "engine/core/Clock.h"
#include "server/core/Database.h"

#include <optional>

namespace server {

/// The "_id" that the game knows a player by. It is no secret: only a token proves who asks.
using AccountId = std::string;

/// Players and their bearer tokens. Only a token's digest is stored.
class Accounts {
public:
    struct Application {
        std::string identity; ///< What the player signs in with; editing the profile leaves it.
        std::string loginType;
        std::string email;
        std::string deviceId;
        std::int64_t age;
    };

    Accounts(Database& db, const engine::Clock& clock) : db_(db), clock_(clock) {}

    AccountId create(const Application& application);
    /// Removes everything that the account owns as well.
    void remove(const AccountId& account);
    /// The account's row, or null.
    Json read(const AccountId& account);
    std::int64_t gamesPlayed(const AccountId& account);

    std::optional<AccountId> withIdentity(const std::string& identity);
    std::optional<AccountId> withEmail(std::string_view email);
    std::optional<AccountId> withName(const std::string& username);
    std::optional<AccountId> withReferCode(const std::string& code);
    /// Takes the value of an "Authorization" header: "Bearer TOKEN".
    std::optional<AccountId> withBearer(std::string_view authorization);

    /// The account's recent tokens stay valid, as requests that carry them may be in flight; so
    /// does the one in `authorization`, in case the reply with the new one is lost.
    std::string issueToken(const AccountId& account, std::string_view authorization = {});
    void revokeTokens(const AccountId& account);

private:
    std::optional<AccountId> find(const char* sql, const std::string& value);
    std::string freeName(const std::string& email);

    Database& db_;
    const engine::Clock& clock_;
};

/// Twice as many hexadecimal digits as `bytes`, from the secure source.
std::string randomHex(size_t bytes);

} // namespace server
