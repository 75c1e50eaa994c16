#pragma once

#include "server/core/Services.h"

namespace server {

/// One line of a leaderboard.
struct Standing {
    std::string id;
    std::string name;
    std::string pictureAddress;
    std::int64_t score = 0;
    int rank = 0;
};

/// A ranking of real players among the catalogue's sample rivals.
class Standings {
public:
    /// `players` are rows with "id", "username", "picture" and "score". Each rival scores what
    /// `rivalScore` makes of its catalogue entry, and stays out when that is zero.
    Standings(Services& services, const Json& players,
              const std::function<std::int64_t(const Json& rival)>& rivalScore);

    /// Best first.
    const std::vector<Standing>& all() const { return lines_; }
    /// Null when the player has no score.
    const Standing* of(const AccountId& account) const;

private:
    std::vector<Standing> lines_;
};

} // namespace server
