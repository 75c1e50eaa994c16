/*
 * Runs one match as a row of stages, each with a deadline. `tick` moves the match on when the
 * deadline has passed and announces the seconds left, while players can end a stage early by
 * filling the table, by both being ready or by leaving. Comparisons such as `stage_ >=
 * Stage::Countdown` rely on the order of the enum. Each ending goes through `refund` or `finish`.
 */
#include "server/matches/Match.h"

#include "server/core/Wording.h"
#include "server/sockets/SocketService.h"

#include <fmt/format.h>

namespace server {
namespace {

/// The game counts 3, 2, 1, GO in 3.5 s, and hides that as soon as it hears the clock.
constexpr double kCountdownSeconds = 4;

} // namespace

Match::Match(Services& services, Table table)
    : services_(services), times_(services.settings.match), table_(std::move(table)) {
    enter(Stage::Waiting, table_.invited.empty() ? times_.search : times_.challenge);
}

Seat* Match::seatOf(const AccountId& account) {
    const auto found = std::ranges::find(table_.seats, account, &Seat::account);
    return isOver() || found == table_.seats.end() ? nullptr : &*found;
}

void Match::admit(Seat newcomer, const SocketEvent& request) {
    const size_t position = table_.seats.size();
    const Seat& seat = table_.seats.emplace_back(std::move(newcomer));
    if (table_.isFull())
        enter(Stage::Paired, times_.pairing);
    request.reply(succeeded(
        "Joined", {{"table", table_.record()}, {"room", table_.code}, {"position", position}}));
    tell("playerJoinedRoom",
         {{"room", table_.code},
          {"profile", seat.picture},
          {"name", seat.name},
          {"position", position}},
         &seat);
}

void Match::markReady(Seat& seat) {
    // A repeated or late message changes nothing; without this check it would start the countdown
    // again. While loading, the table is full, so the opponent looked up below exists.
    if (stage_ != Stage::Loading)
        return;
    seat.isReady = true;
    if (!table_.opponentOf(seat).isReady)
        return;
    enter(Stage::Countdown, kCountdownSeconds);
    tellTable("gameStarted", "The match has started");
}

void Match::report(Seat& seat, std::int64_t points, const SocketEvent& request) {
    require(stage_ >= Stage::Countdown, "The match has not started.");
    // A report of -5 counts as 0, and one of 3000000000 as 2147483647.
    seat.points = std::clamp<std::int64_t>(points, 0, INT32_MAX);
    const Json scores = succeeded("Scores", {{"room", table_.code}, {"users", table_.users()}});
    request.reply(scores);
    tell("scoreUpdated", scores, &seat);
}

void Match::leave(Seat& seat) {
    seat.hasLeft = true;
    if (stage_ >= Stage::Countdown)
        return finish();
    // Someone who leaves before loading loses their peer here, so that `callOff` tells only the
    // other player. From loading on, both are told.
    if (stage_ < Stage::Loading)
        seat.peer = nullptr;
    callOff("{} has left.", seat.name);
}

void Match::callOff(const std::string& reason, const std::string& who) {
    // Read before the refund, which sets the stage to Over. As Over ranks above Loading, a later
    // look would be true for every match.
    const bool hasLoaded = stage_ >= Stage::Loading;
    refund();
    if (hasLoaded)
        return tellTable("gameAborted", "The match was called off");
    for (const Seat& seat : table_.seats)
        if (seat.peer) {
            const Wording words = wordingFor(services_, seat.account);
            const std::string message = fmt::format(fmt::runtime(words(reason)), who);
            seat.peer->emit("challengeStatus", {{"roomCode", table_.code}, {"message", message}});
        }
}

void Match::tick() {
    if (!isOver() && services_.now() >= deadline_)
        onDeadline();
    // Rounded up, so 2.1 s left count as 3. The number is remembered below, so that several ticks
    // within one second announce it once.
    const auto secondsLeft = ceil<std::chrono::seconds>(deadline_ - services_.now()).count();
    if (secondsLeft > 0 && std::exchange(announced_, secondsLeft) != secondsLeft)
        announceTime(secondsLeft);
}

void Match::enter(Stage stage, double seconds) {
    stage_ = stage;
    deadline_ = services_.now() + round<DateTime::duration>(std::chrono::duration<double>(seconds));
    // `tick` announces no zero, so the first count of the new stage goes out even if it equals the
    // last one of the old stage.
    announced_ = 0;
}

void Match::onDeadline() {
    if (stage_ == Stage::Waiting) {
        refund();
        // A player who found no opponent hears that the match is completed, with an empty ranking.
        tellRanking(Json::array());
    } else if (stage_ == Stage::Paired) {
        enter(Stage::Loading, times_.loading);
        tellTable("loadAssets", "Load the track");
    } else if (stage_ == Stage::Loading) {
        // The stage is Loading, so `callOff` tells the table that the game was aborted and leaves
        // the reason unused.
        callOff({});
    } else if (stage_ == Stage::Countdown) {
        enter(Stage::Racing, times_.race);
    } else {
        // Has to come before `finish`, as the announcement goes by the stage and says nothing once
        // the match is over.
        announceTime(0);
        finish();
    }
}

void Match::announceTime(std::int64_t secondsLeft) {
    if (stage_ == Stage::Waiting)
        tell("remaining_time_mm", {{"remaining_time", secondsLeft}});
    else if (stage_ == Stage::Loading)
        tell("waitingTimer", {{"waiting_time", secondsLeft}});
    else if (stage_ == Stage::Racing)
        tell("remaining_time", {{"remaining_time", secondsLeft}});
}

// These two end the match first: should the database fail, the stakes stay for the next start.

void Match::refund() {
    stage_ = Stage::Over;
    services_.transact([&] {
        for (const Seat& seat : table_.seats)
            Stakes(services_).refund(seat.stake);
    });
}

// Reached only from the countdown on, when the table is full, so each seat has an opponent to be
// settled against.
void Match::finish() {
    stage_ = Stage::Over;
    services_.transact([&] {
        for (const Seat& seat : table_.seats)
            Stakes(services_).settle(seat.stake, table_.resultOf(seat), table_.terms,
                                     table_.opponentOf(seat).account);
    });
    tellRanking(table_.ranking());
}

void Match::tell(std::string_view event, const Json& argument, const Seat* except) {
    for (const Seat& seat : table_.seats)
        if (seat.peer && &seat != except)
            seat.peer->emit(event, argument);
}

void Match::tellTable(std::string_view event, const char* message) {
    tell(event, succeeded(message, {{"room", table_.record()}}));
}

void Match::tellRanking(const Json& ranking) {
    tell("gameCompleted",
         succeeded("The match is over", {{"room", table_.code}, {"rank", ranking}}));
}

} // namespace server
