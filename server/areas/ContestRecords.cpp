/*
 * Turns a contest and its entries into the records that the game reads. The standings are made
 * first, from the players' rows and a score computed for each rival, and the other functions then
 * read lines, ranks and counts from them without changing them. Callers make the standings once
 * per contest and pass them on, so that the parts of one reply agree with each other.
 */
#include "server/areas/ContestRecords.h"

#include "server/players/Rewards.h"

namespace server {
namespace {

// A rival takes part in a contest when its first draw falls below this.
constexpr float kRivalTurnout = 0.6f;
/// Rivals begin at this share of their final score, and gain the rest as the contest goes on.
constexpr double kRivalOpeningShare = 0.4;

// The share of the contest that has passed. It stays at 1 after the end, so final scores no longer
// move, and is negative before the start, which standingsOf uses to keep rivals out of upcoming
// contests.
double progressOf(const Contest& contest, DateTime now) {
    return std::min(engine::secondsBetween(contest.start(), now) /
                        engine::secondsBetween(contest.start(), contest.end()),
                    1.0);
}

// One line of the board, for a player or a rival. The two "combine" members are fixed here, and
// standingRecord puts the real state of the second into the player's own line.
Json lineOf(const Contest& contest, const Standing& line) {
    return {{"_id", contest.id() + "-" + line.id},
            {"event_id", contest.id()},
            {"user_id", line.id},
            {"combine_score_purchased", false},
            {"combine_score_add_watched", false},
            {"score", line.score},
            {"rank", line.rank},
            {"username", line.name},
            {"profilepic", line.pictureAddress}};
}

} // namespace

Standings standingsOf(Services& services, const Contest& contest) {
    const Json players = services.db.run("SELECT id, username, picture, score FROM contest_entries"
                                         " JOIN accounts ON id = account WHERE contest = ?",
                                         contest.number());
    const double progress = progressOf(contest, services.now());
    engine::RandomSource draws = services.draws(contest.id());
    return {services, players, [&](const Json& rival) {
                // Both draws are made for each rival, even one that stays out, and the draw stands
                // left of the && so that it is never skipped. The rivals share one source, so a
                // draw that depended on the clock or on the turnout would shift the scores of the
                // rivals after it.
                const bool takesPart = draws.unit() < kRivalTurnout && progress >= 0;
                const double finalScore = double(numberOf(rival, "best")) * draws.unit();
                // A rival with a final score of 1000 has 400 at the start, 700 halfway and 1000
                // from the end on.
                return takesPart
                           ? std::lround(finalScore * std::lerp(kRivalOpeningShare, 1, progress))
                           : 0;
            }};
}

// The highest score is taken from the first line, so the standings must have the best first. The
// times go out twice under different names, with the same text.
Json contestRecord(Services& services, const Contest& contest, const Standings& standings,
                   const Wording& words) {
    const Json& theme = contest.theme();
    const Goods assured = goodsOf(theme.at("assured"));
    const Goods bonus = goodsOf(services.catalogue["contests"].at("unlockBonus"));
    return stamped({{"_id", contest.id()},
                    {"title", words(theme.at("title"))},
                    {"title_code", contest.id()},
                    {"description", words(theme.at("description"))},
                    {"environment", theme.at("environment")},
                    {"highest_score", standings.all().empty() ? 0 : standings.all()[0].score},
                    {"quantity_coins", bonus.coins},
                    {"quantity_key", bonus.keys},
                    {"quantity_shild", bonus.shields},
                    {"assured_gift_coins", assured.coins},
                    {"assured_gift_keys", assured.keys},
                    {"assured_gift_shields", assured.shields},
                    {"assured_gift_blasters", assured.blasters},
                    {"mega_prize", words(theme.at("prize"))},
                    {"mega_prize_image", services.pictureAddress(theme.at("picture"))},
                    {"total_participents", standings.all().size()},
                    {"total_invisibility", 0},
                    {"start_time", toIsoText(contest.start())},
                    {"end_time", toIsoText(contest.end())},
                    {"timer", ""},
                    {"is_active", contest.isRunning(services.now())},
                    {"utc_start_time", toIsoText(contest.start())},
                    {"utc_end_time", toIsoText(contest.end())},
                    {"adsWatched", false}},
                   contest.start());
}

// Copies from the front of the standings and keeps their order. A count above their size gives all
// the lines.
Json leaderboardRecords(const Contest& contest, const Standings& standings, size_t count) {
    Json lines = Json::array();
    for (const Standing& line : standings.all())
        if (lines.size() < count)
            lines.push_back(lineOf(contest, line));
    return lines;
}

Json standingRecord(const Contest& contest, const Standings& standings, const AccountId& account) {
    const Standing* own = standings.of(account);
    if (!own)
        return nullptr;
    // The row is read only after the check above, since its columns are needed below and a player
    // who has not joined has no row.
    const Json entry = contest.entryOf(account);
    Json record = stamped(lineOf(contest, *own), contest.start());
    // Set from the moment the player continues until the next score is entered, which clears the
    // flag.
    record["combine_score_add_watched"] = entry["continuing"] != 0;
    record["is_bot"] = false;
    record["assured_prize_given"] = entry["prize_paid"] != 0;
    return record;
}

} // namespace server
