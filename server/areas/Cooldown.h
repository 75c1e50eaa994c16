#pragma once

#include "server/http/Call.h"

namespace server {

/// An offer of the catalogue that a player can claim again "cooldownHours" after the last time.
class Cooldown {
public:
    Cooldown(const Call& call, const Json& offer);

    bool isOver() const { return call_.now >= endsAt(); }
    /// When it is over, as the game reads it: empty when that time has come.
    std::string endText() const { return isOver() ? "" : toIsoText(endsAt()); }
    /// The offer's reward: one of its "rewards", drawn anew after each claim.
    const Json& reward() const;

    /// Starts the wait, or throws Refusal when the last one is not over.
    void begin() const;

private:
    DateTime endsAt() const;

    const Call& call_;
    const Json& offer_;
    std::string mark_;
};

} // namespace server
