#pragma once

#include "server/players/Accounts.h"

namespace server {

/// Small named facts about a player: that something was claimed or unlocked, how often, and when
/// last. A mark that was never made counts zero.
class Marks {
public:
    Marks(Database& db, const engine::Clock& clock) : db_(db), clock_(clock) {}

    std::int64_t count(const AccountId& account, const std::string& name);
    bool has(const AccountId& account, const std::string& name) { return count(account, name) > 0; }
    /// When it last changed; the beginning of 1970 when never.
    engine::DateTime time(const AccountId& account, const std::string& name);

    void set(const AccountId& account, const std::string& name, std::int64_t count);
    void raise(const AccountId& account, const std::string& name);
    /// Makes the mark, or throws Refusal when it is already there.
    void claimOnce(const AccountId& account, const std::string& name);

private:
    Database& db_;
    const engine::Clock& clock_;
};

} // namespace server
