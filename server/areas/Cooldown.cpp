/*
 * Works out from a player's last claim of an offer when the next one is allowed, and draws its
 * reward by the number of claims so far. The claims are read before begin() adds one, so reward()
 * on the same object still gives what is being claimed.
 */
#include "server/areas/Cooldown.h"

#include "server/players/Rewards.h"

namespace server {

Cooldown::Cooldown(const Call& call, const Json& offer)
    : call_(call), offer_(offer), state_(call.claimOf(textOf(offer, "id"))) {}

/// Drawn anew after each claim, under the offer's name.
const Json& Cooldown::reward() const {
    const std::string name = "offer " + textOf(offer_, "id");
    return pickFrom(offer_.at("rewards"),
                    call_.services.draws(name + std::to_string(state_.count)));
}

void Cooldown::begin() const {
    requireNotDone(isOver(), Claims::kAlreadyClaimed);
    call_.services.claims.claim(call_.account, textOf(offer_, "id"), call_.now);
}

DateTime Cooldown::endsAt() const {
    const hours wait(offer_.value("cooldownHours", 0));
    return wait == hours(0) ? DateTime() : state_.time + wait;
}

} // namespace server
