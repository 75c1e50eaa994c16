/*
 * Decides how a match ended and turns a table into JSON for the wire. Results are worked out from
 * the seats at each call and not stored, so they follow the scores by themselves. The ranking
 * needs both seats filled, while the record and the invitation need only the first, whose player
 * counts as the creator.
 */
#include "server/matches/Table.h"

namespace server {

using Result = Stakes::Result;

Result Table::resultOf(const Seat& seat) const {
    // Seats are told apart by address, so `seat` must be the element of `seats` itself: a copy of
    // the first seat would get the first seat as its opponent.
    const Seat& opponent = opponentOf(seat);
    // Leaving decides only when one side did it: a leaver with 90 points loses to 40, but if both
    // left, the points count.
    if (seat.hasLeft != opponent.hasLeft)
        return seat.hasLeft ? Result::Loss : Result::Win;
    if (seat.points == opponent.points)
        return Result::Draw;
    return seat.points > opponent.points ? Result::Win : Result::Loss;
}

Json Table::record() const {
    return {{"room", code},
            {"roomType", invited.empty() ? "PUBLIC" : "PRIVATE"},
            {"gameType", environment},
            {"createdBy", seats.front().account},
            {"createdAt", toStored(created)},
            {"roomFee", terms.fee},
            {"winAmount", terms.prize},
            {"noOfPlayers", kSeatCount},
            {"users", users()}};
}

Json Table::users() const {
    Json list = Json::array();
    // `list.size()` is read before the push, so positions run from 0.
    for (const Seat& seat : seats)
        list.push_back({{"id", seat.account},
                        {"name", seat.name},
                        {"profilePic", seat.picture},
                        {"position", list.size()},
                        {"isActive", !seat.hasLeft},
                        {"isLeft", seat.hasLeft},
                        {"points", seat.points},
                        {"waitState", 0},
                        {"isReady", seat.isReady}});
    return list;
}

// A draw gives both players rank 1 and the fee as their amount.
Json Table::ranking() const {
    Json list = Json::array();
    for (const Seat& seat : seats)
        list.push_back({{"player_index", list.size()},
                        {"name", seat.name},
                        {"profilePic", seat.picture},
                        {"point", seat.points},
                        {"rank", resultOf(seat) == Result::Loss ? 2 : 1},
                        {"amount", Stakes::payout(resultOf(seat), terms)},
                        {"id", seat.account}});
    return list;
}

Json Table::invitation() const {
    return {{"roomCode", code},
            {"roomFee", terms.fee},
            {"noOfPlayers", kSeatCount},
            {"winAmount", terms.prize},
            {"opp_id", seats.front().account},
            {"opp_name", seats.front().name}};
}

Json succeeded(const char* message, Json data) {
    return {{"status", 1}, {"message", message}, {"data", std::move(data)}};
}

} // namespace server
