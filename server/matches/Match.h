#pragma once

#include "server/matches/Table.h"

namespace server {

struct SocketEvent;

/// One match, from its first player's arrival to its settlement. It keeps the clock and tells the
/// players what happens. Stakes come back unless the race has begun.
class Match {
public:
    Match(Services& services, Table table);

    const Table& table() const { return table_; }
    bool isWaiting() const { return stage_ == Stage::Waiting; }
    bool isOver() const { return stage_ == Stage::Over; }
    /// Null unless that player is in the match, and it is not over.
    Seat* seatOf(const AccountId& account);

    /// Answers the request that brought the player.
    void admit(Seat newcomer, const SocketEvent& request);
    void markReady(Seat& seat);
    void report(Seat& seat, std::int64_t points, const SocketEvent& request);
    void leave(Seat& seat);
    /// Ends it with refunds. `reason` is for players who are still on the matchmaking screen, each
    /// in their own language; `who` fills its blank.
    void callOff(const std::string& reason, const std::string& who = {});
    /// Moves on as far as the clock has come.
    void tick();

private:
    enum class Stage { Waiting, Paired, Loading, Countdown, Racing, Over };

    void enter(Stage stage, double seconds);
    void onDeadline();
    void announceTime(std::int64_t secondsLeft);
    void refund();
    void finish();
    void tell(std::string_view event, const Json& argument, const Seat* except = nullptr);
    void tellTable(std::string_view event, const char* message);
    void tellRanking(const Json& ranking);

    Services& services_;
    const MatchTimes times_;
    Table table_;
    Stage stage_ = Stage::Waiting;
    DateTime deadline_;
    std::int64_t announced_ = 0; ///< The seconds left that the players last heard of.
};

} // namespace server
