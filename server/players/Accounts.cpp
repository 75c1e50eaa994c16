/*
 * Creates accounts, looks them up by their various keys and manages bearer tokens. The lookups
 * share one helper that turns a missing row into an empty optional. Tokens go out as random hex
 * but are stored and searched by SHA-256 digest, so a token can't be read back from the database.
 * Issuing one also prunes the account's oldest.
 */
#include "server/players/Accounts.h"

#include "engine/core/Cipher.h"
#include "engine/core/Strings.h"
#include "server/core/Time.h"

namespace server {
namespace {

// Counted in random bytes; the hex text is twice as long, so an id has 24 digits.
constexpr size_t kIdBytes = 12;
constexpr size_t kReferCodeBytes = 5;
constexpr size_t kTokenBytes = 32;
constexpr int kTokensKept = 64;
constexpr size_t kLongestFirstName = 14;

std::string digestOf(std::string_view token) {
    return engine::toHex(engine::sha256(token));
}

std::string_view tokenIn(std::string_view authorization) {
    constexpr std::string_view kScheme = "Bearer ";
    // The scheme must match exactly, case and space included; anything else gives an empty token,
    // not an error.
    return authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : "";
}

/// "ada.lovelace@example.org" gives "Ada".
std::string firstNameIn(const std::string& email) {
    // The parameter is unsigned because `isalnum` is undefined for negative values, which a plain
    // char can hold.
    const auto end = std::ranges::find_if_not(email, [](unsigned char c) { return isalnum(c); });
    const std::string name = std::string(email.begin(), end).substr(0, kLongestFirstName);
    return name.size() < 2 ? "Runner" : engine::toUpper(name.substr(0, 1)) + name.substr(1);
}

} // namespace

std::string randomHex(size_t bytes) {
    return engine::toHex(engine::secureRandomBytes(bytes));
}

AccountId Accounts::create(const Application& application) {
    const AccountId id = randomHex(kIdBytes);
    db_.run("INSERT INTO accounts (id, identity, login_type, email, device_id, age, username,"
            " refer_code, created) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            id, application.identity, application.loginType, application.email,
            application.deviceId, application.age, freeName(application.email),
            engine::toUpper(randomHex(kReferCodeBytes)), toStored(clock_.utcNow()));
    return id;
}

void Accounts::remove(const AccountId& account) {
    db_.run("DELETE FROM accounts WHERE id = ?", account);
}

Json Accounts::read(const AccountId& account) {
    return db_.row("SELECT * FROM accounts WHERE id = ?", account);
}

std::int64_t Accounts::gamesPlayed(const AccountId& account) {
    return db_.number("SELECT count(*) FROM runs WHERE account = ?", account);
}

std::optional<AccountId> Accounts::withIdentity(const std::string& identity) {
    return find("SELECT id FROM accounts WHERE identity = ?", identity);
}

std::optional<AccountId> Accounts::withEmail(std::string_view email) {
    return find("SELECT id FROM accounts WHERE email = ?", std::string(email));
}

std::optional<AccountId> Accounts::withName(const std::string& username) {
    return find("SELECT id FROM accounts WHERE username = ?", username);
}

std::optional<AccountId> Accounts::withReferCode(const std::string& code) {
    return find("SELECT id FROM accounts WHERE refer_code = ?", code);
}

std::optional<AccountId> Accounts::withBearer(std::string_view authorization) {
    return find("SELECT account AS id FROM tokens WHERE digest = ?",
                digestOf(tokenIn(authorization)));
}

std::string Accounts::issueToken(const AccountId& account, std::string_view authorization) {
    const std::string token = randomHex(kTokenBytes);
    // Writes the presented token's row anew, so that it gets a fresh id and counts among the
    // newest when the pruning below runs. A digest that matches nothing selects no row and changes
    // nothing.
    db_.run("REPLACE INTO tokens (digest, account) SELECT digest, account FROM tokens"
            " WHERE digest = ?",
            digestOf(tokenIn(authorization)));
    db_.run("INSERT INTO tokens (digest, account) VALUES (?, ?)", digestOf(token), account);
    // Newest first, skip 64, delete the rest: with 66 tokens the two oldest go. SQLite takes
    // OFFSET only after a LIMIT, and -1 means no limit.
    db_.run("DELETE FROM tokens WHERE id IN"
            " (SELECT id FROM tokens WHERE account = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            account, kTokensKept);
    return token;
}

void Accounts::revokeTokens(const AccountId& account) {
    db_.run("DELETE FROM tokens WHERE account = ?", account);
}

std::optional<AccountId> Accounts::find(const char* sql, const std::string& value) {
    const Json row = db_.row(sql, value);
    return row.is_null() ? std::nullopt : std::optional(textOf(row, "id"));
}

std::string Accounts::freeName(const std::string& email) {
    const std::string first = firstNameIn(email);
    std::string name = first;
    // If "Ada" and "Ada2" are taken, "Ada3" is next; the loop ends at the first name that no
    // account has.
    for (int suffix = 2; withName(name); ++suffix)
        name = first + std::to_string(suffix);
    return name;
}

} // namespace server
