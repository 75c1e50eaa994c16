#pragma once

#include "server/http/Call.h"

namespace server {

/// An offer of the catalogue that a player can claim again "cooldownHours" after the last time.
/// It reads the player's claims of it once, when made.
class Cooldown {
public:
    Cooldown(const Call& call, const Json& offer);

    bool isOver() const { return call_.now >= endsAt(); }
    /// When it is over, as the game reads it: empty when that time has come.
    std::string endText() const { return isOver() ? "" : toIsoText(endsAt()); }
    /// The offer's reward: one of its "rewards", drawn anew after each claim.
    const Json& reward() const;

    /// Starts the wait, or throws AlreadyDone when the last one is not over.
    void begin() const;
    /// Scratch cards are unlocked for an ad.
    bool isUnlocked() const { return state_.isUnlocked; }

private:
    DateTime endsAt() const;

    const Call& call_;
    const Json& offer_;
    Claims::State state_;
};

} // namespace server
