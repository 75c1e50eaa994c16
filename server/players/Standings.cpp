/*
 * Ranks player rows together with the catalogue's rivals in one pass at construction; afterwards
 * the list is only read, so the pointers that lookups return stay good as long as the object is
 * left in place.
 */
#include "server/players/Standings.h"

namespace server {

Standings::Standings(Services& services, const Json& players,
                     const std::function<std::int64_t(const Json& rival)>& rivalScore) {
    for (const Json& player : players)
        lines_.push_back({player["id"], player["username"],
                          services.pictureAddress(player["picture"]),
                          std::min(numberOf(player, "score"), Wallets::kLargestTotal)});
    for (const Json& rival : services.catalogue["rivals"])
        if (const std::int64_t score = rivalScore(rival); score > 0)
            lines_.push_back({"rival-" + textOf(rival, "name"), rival.at("name"),
                              services.pictureAddress(rival.at("picture")), score});

    // Negating the score puts the highest first, and equal scores fall back to name order. Bo 50,
    // Cy 70 and Al 50 become Cy, Al, Bo with ranks 1, 2 and 3, so a tie still gets distinct ranks.
    std::ranges::sort(lines_, {},
                      [](const Standing& line) { return std::pair(-line.score, line.name); });
    int rank = 0;
    for (Standing& line : lines_)
        line.rank = ++rank;
}

const Standing* Standings::of(const AccountId& account) const {
    const auto found = std::ranges::find(lines_, account, &Standing::id);
    return found == lines_.end() ? nullptr : &*found;
}

} // namespace server
