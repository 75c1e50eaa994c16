/// The weekly, monthly and global boards: each player's best run of the period.

#include "server/http/Router.h"
#include "server/players/Standings.h"

namespace server {
namespace {

/// A rival scores a share of its all-time best. The ranges do not overlap, so that nobody's week
/// is better than their month.
struct Period {
    // Runs count from this moment on; there is no end, as the present closes the period.
    DateTime start;
    float leastShare = 0;
    float mostShare = 0;
};

Period periodNamed(const std::string& type, DateTime now) {
    using namespace std::chrono;
    const sys_days today = floor<days>(now);
    // Subtracting weekdays gives 0 to 6 days, wrapping round the week: on a Sunday it gives 6, so
    // the week still starts on the Monday before.
    if (type == "weekly")
        return {today - (weekday(today) - Monday), 0.3f, 0.7f};
    if (type == "monthly")
        return {today - (year_month_day(today).day() - day(1)), 0.7f, 1.0f};
    require(type == "global", "There is no such leaderboard.");
    return {DateTime(), 1, 1};
}

Standings standingsIn(Services& services, const Period& period) {
    // A player without a run since the start has no row here. For the global board the start is
    // 1970, which lets every stored run in.
    const Json players = services.db.run(
        "SELECT accounts.id, username, picture, max(score) AS score FROM runs JOIN accounts"
        " ON accounts.id = account WHERE time >= ? GROUP BY account",
        toStored(period.start));
    // The text names the start of the period, not the present moment, so requests within one week
    // or month ask for the same draws.
    engine::RandomSource draws = services.draws("board " + toIsoText(period.start));
    // The function holds `draws` and `period` by reference, so Standings must finish calling it
    // before this function returns. With a best of 10000, a rival gets 3000 to 7000 for the week,
    // 7000 to 10000 for the month and exactly 10000 on the global board.
    return {services, players, [&](const Json& rival) {
                return std::lround(double(numberOf(rival, "best")) *
                                   draws.range(period.leastShare, period.mostShare));
            }};
}

Json lineOf(const Standing& line) {
    return {{"_id", line.id},
            {"score", line.score},
            {"rank", line.rank},
            {"username", line.name},
            {"profilePic", line.pictureAddress}};
}

Json fetch(Call& call) {
    const Standings standings =
        standingsIn(call.services, periodNamed(call.text("type"), call.now));
    Json lines = Json::array();
    for (const Standing& line : standings.all())
        lines.push_back(lineOf(line));
    // Null when the player is not on the board. The answer then carries an empty line, and
    // `userFound` tells the two cases apart. `records` counts the whole board, not the page that
    // is sent.
    const Standing* own = standings.of(call.account);
    return {{"userData", lineOf(own ? *own : Standing())},
            {"userFound", own != nullptr},
            {"leaderboardData", call.pageOf(lines)},
            {"records", lines.size()}};
}

const Area area([](Router& router) { router.api("POST", "/leaderboard/fetch", fetch); });

} // namespace
} // namespace server
