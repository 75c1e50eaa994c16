#pragma once

#include "server/core/Time.h"
#include "server/players/Accounts.h"

namespace server {

/// What a player did with each entry of the catalogue, known by its id: how often it was claimed
/// and when last, and whether it is unlocked. What comes again in each period keeps one row,
/// whose time tells whether it was claimed in this one.
class Claims {
public:
    struct State {
        /// Whether it was claimed at `since` or later; with no `since`, whether ever.
        bool isClaimedSince(DateTime since = {}) const { return count > 0 && time >= since; }

        std::int64_t count = 0;
        DateTime time;
        bool isUnlocked = false;
    };

    static constexpr const char* kAlreadyClaimed = "You have already claimed this reward.";

    explicit Claims(Database& db) : db_(db) {}

    State of(const AccountId& account, const std::string& item);
    /// Counts one claim more, made at `now`.
    void claim(const AccountId& account, const std::string& item, DateTime now);
    /// The same in one statement, which throws Refusal when it was claimed at `since` or later.
    void claimOnce(const AccountId& account, const std::string& item, DateTime now,
                   DateTime since = {}, const char* refusal = kAlreadyClaimed);
    /// Tells whether that changed it.
    bool setUnlocked(const AccountId& account, const std::string& item, bool isUnlocked);

private:
    /// Claims it unless it was claimed at `since` or later, and tells whether it did.
    bool made(const AccountId& account, const std::string& item, DateTime now, std::int64_t since);

    Database& db_;
};

} // namespace server
