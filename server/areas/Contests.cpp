/// The contest lists and boards, continuing a score, the unlock bonus and the assured prize.

#include "server/areas/Challenges.h"
#include "server/areas/ContestRecords.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace server {
namespace {

constexpr int kListLength = 3; ///< Of the upcoming and the finished contests.
// The lines of the board that go with a running contest's card and with a waiting prize.
constexpr size_t kPodium = 3;

// The contest whose id is in the request's field `member`. An id that is malformed or out of range
// is refused.
Contest askedContest(Call& call, const char* member) {
    return required(Contest::withId(call.services, call.text(member)), "There is no such contest.");
}

// For the actions that make sense only while the contest runs. The time allowed for late scores
// does not count here.
Contest runningContest(Call& call, const char* member) {
    const Contest contest = askedContest(call, member);
    require(contest.isRunning(call.now), "This contest is not running.");
    return contest;
}

/// The numbers of the contests to list. The game shows the last one on top.
std::vector<std::int64_t> listedNumbers(Call& call, const std::string& status) {
    // Contests overlap when they last longer than the interval, so the search goes back from the
    // latest until one is no longer running. Started every 24 hours and lasting 48, with 10 the
    // latest, 10 and 9 are running and 8 is the last finished. If the latest has already ended,
    // the loop does not step at all and the active list is empty.
    const std::int64_t latest = Contest::latestNumber(call.services);
    std::int64_t lastFinished = latest;
    while (Contest(call.services, lastFinished).isRunning(call.now))
        --lastFinished;

    std::vector<std::int64_t> numbers;
    // Each list ends with the contest that belongs on top. With 10 the latest and 8 the last
    // finished, the active ones are 9, 10, the upcoming ones 13, 12, 11, so that the next to start
    // comes last, and the completed ones 6, 7, 8.
    if (status == "active")
        for (auto number = lastFinished + 1; number <= latest; ++number)
            numbers.push_back(number);
    else if (status == "upcoming")
        for (auto number = latest + kListLength; number > latest; --number)
            numbers.push_back(number);
    else if (status == "completed")
        for (auto number = lastFinished - kListLength + 1; number <= lastFinished; ++number)
            numbers.push_back(number);
    else
        throw Refusal("There is no such list of contests.");
    return numbers;
}

// Only a running contest's card carries the player's own state and the podium. Other cards keep
// the "adsWatched" of contestRecord, which is false.
Json cardOf(Call& call, const Contest& contest) {
    const Standings standings = standingsOf(call.services, contest);
    Json card = contestRecord(call.services, contest, standings, call.words());
    if (!contest.isRunning(call.now))
        return card;
    const Json own = standingRecord(contest, standings, call.account);
    card["adsWatched"] = call.claimOf(contest.id()).isUnlocked;
    card["user_joined"] = !own.is_null();
    card["leaderboard"] = leaderboardRecords(contest, standings, kPodium);
    card["event_purchased"] = false;
    if (!own.is_null())
        card["users_event_data"] = own;
    return card;
}

Json list(Call& call) {
    Json cards = Json::array();
    for (const std::int64_t number : listedNumbers(call, call.text("event_status")))
        cards.push_back(cardOf(call, Contest(call.services, number)));
    return cards;
}

Json leaderboard(Call& call) {
    const Contest contest = askedContest(call, "event_id");
    const Standings standings = standingsOf(call.services, contest);
    // The count is that of the whole board, not of the page sent.
    Json board = {{"leaderboard", call.pageOf(leaderboardRecords(contest, standings), "perPage")},
                  {"count", standings.all().size()}};
    if (standings.of(call.account))
        board["users_rank"] = standingRecord(contest, standings, call.account);
    return board;
}

Json unlock(Call& call) {
    // The unlock is kept as a claim under the contest's id, where cardOf reads it back as
    // "adsWatched". A repeated request is refused here, before the bonus is paid.
    requireNotDone(
        call.services.claims.setUnlocked(call.account, runningContest(call, "eventId").id(), true),
        Claims::kAlreadyClaimed);
    call.pay(call.services.catalogue["contests"].at("unlockBonus"), "contest bonus");
    countAdWatched(call);
    return Json::object();
}

// Only sets the flag. The score itself changes in Contest::enterScore, which adds the next gain to
// it and clears the flag, so one continue serves for one score.
Json combineScore(Call& call) {
    const Contest contest = runningContest(call, "event_id");
    require(!contest.entryOf(call.account).is_null(), "You have no score to continue yet.");
    call.services.db.run(
        "UPDATE contest_entries SET continuing = 1 WHERE account = ? AND contest = ?", call.account,
        contest.number());
    countAdWatched(call);
    return Json::object();
}

Json waitingPrize(Call& call) {
    // The oldest unpaid contest comes first, so several waiting prizes are offered one after the
    // other as each is claimed.
    const Json oldest = call.services.db.row(
        "SELECT contest FROM contest_entries WHERE account = ? AND NOT prize_paid ORDER BY contest",
        call.account);
    if (oldest.is_null())
        return Json::object();
    const Contest contest(call.services, oldest["contest"]);
    // Later contests also end later, as they all last equally long. If the oldest unpaid one is
    // not over, no other prize can be waiting.
    if (call.now < contest.end())
        return Json::object();
    const Standings standings = standingsOf(call.services, contest);
    return {{"eventdata", contestRecord(call.services, contest, standings, call.words())},
            {"userdata", standingRecord(contest, standings, call.account)},
            {"leaderboard", leaderboardRecords(contest, standings, kPodium)}};
}

Json claimPrize(Call& call) {
    Services& services = call.services;
    const Contest contest = askedContest(call, "event_id");
    const Json entry = contest.entryOf(call.account);
    require(!entry.is_null() && call.now >= contest.end(), "There is no prize to claim.");
    requireNotDone(entry["prize_paid"] == 0, "You have already claimed this reward.");
    // Marked as paid before the payment, and the check above reads this mark, so a second claim is
    // refused. It also takes the contest out of waitingPrize.
    services.db.run("UPDATE contest_entries SET prize_paid = 1 WHERE account = ? AND contest = ?",
                    call.account, contest.number());
    // The assured prize is the same for every place; the rank is only told in the message.
    call.pay(contest.theme().at("assured"), "contest prize");
    services.messages.postToInbox(
        call.account, "Contest",
        messageText("You finished {} in place {}. Your prize is in your wallet!",
                    Json::array({contest.theme().at("title"),
                                 standingsOf(services, contest).of(call.account)->rank})));
    return Json::object();
}

const Area area([](Router& router) {
    router.api("POST", "/event/event-list", list);
    router.api("POST", "/event/event-leaderboard", leaderboard);
    router.api("POST", "/event/event-unlock", unlock);
    router.api("POST", "/event/event-score-combine", combineScore);
    router.api("POST", "/event/event-assured-prize", waitingPrize);
    router.api("POST", "/event/claim-event-prize", claimPrize);
});

} // namespace
} // namespace server
