#include "server/areas/Cooldown.h"

#include "server/players/Rewards.h"

namespace server {

Cooldown::Cooldown(const Call& call, const Json& offer)
    : call_(call), offer_(offer), mark_("offer " + textOf(offer, "id")) {}

const Json& Cooldown::reward() const {
    const auto claims = call_.services.marks.count(call_.account, mark_);
    return pickFrom(offer_.at("rewards"), call_.services.draws(mark_ + std::to_string(claims)));
}

void Cooldown::begin() const {
    require(isOver(), "This reward is not ready yet.");
    call_.services.marks.raise(call_.account, mark_);
}

DateTime Cooldown::endsAt() const {
    const hours wait(offer_.value("cooldownHours", 0));
    return wait == hours(0) ? DateTime() : call_.services.marks.time(call_.account, mark_) + wait;
}

} // namespace server
