/*
 * Plays the client's side of the match service, one method for each request. Most go through
 * SocketProbe's ask, which blocks until the answer comes, and those that change a room end with
 * catchUp, a further round trip that lets the events they set off arrive. The room that enter
 * stores is the one that score, leave and ready name.
 */
#include "tests/support/MatchPlayer.h"

using engine::Json;

MatchPlayer::MatchPlayer(std::string_view address, const std::string& token, std::string userId)
    : SocketProbe(address, token,
                  {"playerJoinedRoom", "loadAssets", "gameStarted", "remaining_time",
                   "scoreUpdated", "gameCompleted", "gameAborted", "challengeInvitation",
                   "challengeStatus"}),
      id(std::move(userId)) {
    // Uses up the first "connect", so a later take of it waits for a new connection.
    take("connect");
}

Json MatchPlayer::join(const std::vector<Json::Member>& changes) {
    return enter("joinPublic", changes);
}

Json MatchPlayer::challenge(const std::string& friendId, Json roomCode) {
    return enter("privateChallenge", {{"roomCode", roomCode}, {"opp_id", friendId}});
}

Json MatchPlayer::enter(std::string_view event, const std::vector<Json::Member>& changes) {
    Json request =
        Json::object({{"id", id}, {"noOfPlayers", 2}, {"roomFee", kFee}, {"winAmount", kPrize}});
    for (const auto& [name, value] : changes)
        request.set(name, value);
    const Json answer = ask(event, request);
    // A refused request keeps the former room.
    room = answer["status"].asBool() ? answer["data"]["room"] : room;
    catchUp(); // The other player is told after the answer.
    return answer;
}

Json MatchPlayer::score(int points) {
    return ask("onRun", Json::object({{"token", id}, {"points", points}, {"room", room}}));
}

Json MatchPlayer::leave() {
    const Json answer =
        ask("leaveRoom", Json::object({{"room", room}, {"gameNotStarted", "false"}}));
    catchUp();
    return answer;
}

void MatchPlayer::ready() {
    // Sent without asking for an answer, so only catchUp shows that the server has got this far.
    client.emit("playerReadyState", {Json::object({{"id", id}, {"room", room}})});
    catchUp();
}

void MatchPlayer::catchUp() {
    ask("authenticate", Json::object({{"id", id}}));
}
