/// The record of each run, and the history that they make.

#include "server/areas/Contest.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kHistoryLength = 50;
constexpr size_t kLongestRecordId = 64;

std::int64_t countOf(const Call& call, const char* name) {
    return std::max<std::int64_t>(call.number(name), 0);
}

Goods walletChange(const Call& call) {
    const Goods collected{countOf(call, "collectedCoins"), countOf(call, "collectedKeys"),
                          countOf(call, "collectedShields"), countOf(call, "collectedBlasters")};
    // Keys that were picked up arrive as a negative deduction.
    const Goods used{countOf(call, "deductedCoins"), call.number("deductedKeys"),
                     countOf(call, "deductedShields"), countOf(call, "deductedBlasters")};
    return collected - used;
}

/// The game sends a record again when it did not hear the answer, so each id counts once: it is
/// kept in the row of its run, where a repeat meets it. A refusal undoes the row with the rest, so
/// a refused record is refused again.
Json recordIdOf(const Call& call) {
    const std::string id = call.text("recordId");
    require(id.size() <= kLongestRecordId, "This run cannot be recorded.");
    return id.empty() ? Json() : Json(id);
}

void recordRun(Call& call, const Json& recordId) {
    Services& services = call.services;
    const std::string environment = call.text("environment");
    entryWithId(services.catalogue["environments"], environment);
    const bool inContest = call.text("isEvent") == "1";
    const auto score = countOf(call, "speed");
    const bool isRepeat =
        services.db
            .run("INSERT INTO runs (account, environment, score, coins, shields, magnets, seconds,"
                 " in_contest, time, record_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                 " ON CONFLICT DO NOTHING RETURNING id",
                 call.account, environment, score, countOf(call, "collectedCoins"),
                 countOf(call, "collectedShields"), countOf(call, "collectedMagnets"),
                 countOf(call, "play_time"), inContest, toStored(call.now), recordId)
            .empty();
    if (isRepeat)
        return;
    services.wallets.add(call.account, walletChange(call), "run");

    const auto contest = Contest::withId(services, call.text("eventId"));
    if (inContest && contest && contest->takesScores(call.now))
        contest->enterScore(call.account, score);
}

/// The coins must match, or a run whose first record was lost would double the run before it.
void doubleLastRun(Call& call, bool withScore, const Json& recordId) {
    Database& db = call.services.db;
    if (!recordId.is_null() &&
        db.number("SELECT count(*) FROM runs WHERE account = ? AND double_id = ?", call.account,
                  recordId) != 0)
        return;
    const auto coins = countOf(call, "collectedCoins");
    const Json run =
        db.row("SELECT * FROM runs WHERE account = ? ORDER BY id DESC LIMIT 1", call.account);
    require(!run.is_null() && run["doubled"] == 0 && run["coins"] == coins,
            "This run cannot be doubled.");
    db.run("UPDATE runs SET doubled = 1, double_id = ?, coins = coins * 2, score = score * ?"
           " WHERE id = ?",
           recordId, withScore && run["in_contest"] == 0 ? 2 : 1, run["id"]);
    call.services.wallets.add(call.account, {.coins = coins}, "doubled run");
}

Json submitScore(Call& call) {
    const std::string bonus = call.text("doubleBonus");
    const Json recordId = recordIdOf(call);
    if (bonus == "coins" || bonus == "score_&_coins")
        doubleLastRun(call, bonus != "coins", recordId);
    else
        recordRun(call, recordId);
    return Json::object();
}

Json history(Call& call) {
    Json list = Json::array();
    for (const Json& run :
         call.services.db.run("SELECT * FROM runs WHERE account = ? ORDER BY id DESC LIMIT ?",
                              call.account, kHistoryLength))
        list.push_back(stamped({{"_id", fmt::format("R-{:04}", numberOf(run, "id"))},
                                {"user", call.account},
                                {"environment", run["environment"]},
                                {"collectedCoins", run["coins"]},
                                {"speed", run["score"]},
                                {"collectedKeys", 0},
                                {"collectedShields", run["shields"]}},
                               fromStored(run["time"])));
    return list;
}

const Area area([](Router& router) {
    router.api("POST", "/game/submitScore", submitScore);
    router.api("GET", "/game/getGameHistory", history);
});

} // namespace
} // namespace server
