/*
 * Serves achievements and missions with one set of functions, told apart by a Kind. No progress is
 * stored for a challenge: a request works out the player's figures afresh, and rowOf sets them
 * against the catalogue's goal and the claims already made. The lists, the claims and the count of
 * what is ready all go through rowOf, so they agree on what is complete. The functions outside the
 * unnamed namespace are for other areas.
 */
#include "server/areas/Challenges.h"

#include "server/http/Router.h"
#include "server/players/Rewards.h"

namespace server {
namespace {

/// Achievements count a player's whole career; missions count today and come again tomorrow.
struct Kind {
    const char* catalogueName;
    const char* listMember;
    const char* idMember;
    bool isDaily;
};

constexpr Kind kAchievements{"achievements", "achievementList", "achievement_id", false};
constexpr Kind kMissions{"missions", "missionList", "mission_id", true};

/// The player's figures, under the names that the catalogue's "counts" use. Those kept in the
/// account have no date, so only achievements use them.
Json figuresOf(Call& call, const Kind& kind) {
    // Missions take the start of today as the lower bound for runs and wins; achievements take a
    // default DateTime, to reach back over the whole career.
    const DateTime since = kind.isDaily ? engine::startOfDay(call.now) : DateTime();
    // An aggregate without GROUP BY gives one row even for a player with no runs. total() is then
    // 0 where sum() would be null, and ifnull does the same for max().
    return call.services.db.row(
        "SELECT count(*) AS runs, total(coins) AS coins, ifnull(max(score), 0) AS best,"
        " total(score) AS points, total(magnets) AS magnets, total(seconds) AS seconds,"
        " count(DISTINCT environment) AS worlds, total(in_contest) AS contestRuns,"
        " (SELECT count(*) FROM match_results WHERE account = ?1 AND time >= ?2"
        "  AND result = 'WIN') AS wins,"
        " (SELECT ads_watched FROM accounts WHERE id = ?1) AS ads,"
        " (SELECT followed FROM accounts WHERE id = ?1) AS follows"
        " FROM runs WHERE account = ?1 AND time >= ?2",
        call.account, toStored(since));
}

/// A mission comes again each day.
DateTime claimedSince(const Call& call, const Kind& kind) {
    return kind.isDaily ? Window::around(call.now, days(1)).start() : DateTime();
}

Json rowOf(const Call& call, const Kind& kind, const Json& challenge, const Json& figures,
           const Wording& words) {
    const std::int64_t goal = challenge.at("goal");
    // Capped at the goal, so that equality below means complete: a goal of 10 with a figure of 14
    // shows 10 and is available until collected, while a figure of 3 shows 3 and is not. "counts"
    // must name a column of figuresOf.
    const auto progress = std::min(goal, numberOf(figures, textOf(challenge, "counts").c_str()));
    const bool isCollected =
        call.claimOf(textOf(challenge, "id")).isClaimedSince(claimedSince(call, kind));
    return {{"_id", challenge.at("id")},
            {"title", words(challenge.at("title"))},
            {"description", words(challenge.at("description"))},
            {"badge_image", call.services.pictureAddress("prizes/trophy")},
            {"progress", progress},
            {"max", goal},
            {"is_available", progress == goal && !isCollected},
            {"is_collected", isCollected},
            {"rewards", rewardList(challenge.at("reward"), "type")}};
}

const Json& challengesOf(Call& call, const Kind& kind) {
    return call.services.catalogue["challenges"].at(kind.catalogueName);
}

/// Every row, or only those in which `flag` is set.
Json rowsOf(Call& call, const Kind& kind, const char* flag = nullptr) {
    // The figures and the wording are fetched once and shared by all rows, so the query does not
    // run again for each challenge.
    const Json figures = figuresOf(call, kind);
    const Wording words = call.words();
    Json rows = Json::array();
    // `flag` must name a true-or-false member that rowOf writes, such as "is_available"; at()
    // throws for a name that is not there.
    for (const Json& challenge : challengesOf(call, kind))
        if (const Json row = rowOf(call, kind, challenge, figures, words);
            !flag || row.at(flag) == true)
            rows.push_back(row);
    return rows;
}

// The kind is a template argument, so list<kMissions> is a plain function of a Call, which the
// router can take as a handler.
template <const Kind& kind>
Json list(Call& call) {
    return call.paged(kind.listMember, rowsOf(call, kind));
}

template <const Kind& kind>
Json claim(Call& call) {
    const Json& challenge = entryWithId(challengesOf(call, kind), call.text(kind.idMember));
    // Only the progress is read from this row, so it is built with an empty wording.
    const Json row = rowOf(call, kind, challenge, figuresOf(call, kind), {});
    // Tests completion alone; whether the reward was already taken is left to claimOnce, which
    // comes before the payment and uses the same start date as the row's "is_collected".
    require(row["progress"] == row["max"], "This challenge is not complete yet.");
    call.claimOnce(textOf(challenge, "id"), claimedSince(call, kind));
    call.pay(challenge.at("reward"), "challenge");
    if (challenge.value("exclusiveAvatar", false))
        call.services.db.run("UPDATE accounts SET exclusive_avatar = 1 WHERE id = ?", call.account);
    return Json::object();
}

Json countAvailable(Call& call) {
    // Adds both kinds into one number: 2 achievements and 1 mission ready to claim give 3.
    return {{"total_available", rowsOf(call, kAchievements, "is_available").size() +
                                    rowsOf(call, kMissions, "is_available").size()}};
}

const Area area([](Router& router) {
    router.api("POST", "/achievement/fetch-achievements", list<kAchievements>);
    router.api("POST", "/achievement/claim-achievements", claim<kAchievements>);
    router.api("POST", "/mission/fetch-missions", list<kMissions>);
    router.api("POST", "/mission/claim-missions", claim<kMissions>);
    router.api("GET", "/user/available-achievements", countAvailable);
});

} // namespace

Json collectedAchievements(Call& call) {
    return rowsOf(call, kAchievements, "is_collected");
}

void countAdWatched(const Call& call) {
    // Adds within the statement, with no separate read. figuresOf returns this column as "ads", so
    // a challenge that counts ads moves with it.
    call.services.db.run("UPDATE accounts SET ads_watched = ads_watched + 1 WHERE id = ?",
                         call.account);
}

} // namespace server
