/*
 * Defines the messages of the match protocol as plain structs, each followed by a RECORD line that
 * names its fields for the conversion to and from JSON. SocketController writes requests with it
 * and reads answers and events into the response records. The defaults matter: a handler gets a
 * default-made record for an answer that cannot be read, so status 0 must go on meaning a refusal.
 */
#pragma once

#include "engine/core/Reflect.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The match protocol. A message's name on the wire is its member's name here, and a request's keys
// travel in the order of its fields.

ENUM(SocketEmits, authenticate, joinPublic, onRun, leaveRoom, privateChallenge, rejectInvitation,
     playerReadyState)

ENUM(SocketEvents, onlinePlayers, remaining_time_mm, playerJoinedRoom, gameStarted, remaining_time,
     scoreUpdated, gameCompleted, challengeInvitation, challengeStatus, connecting, connect,
     disconnect, reconnect, error, reconnect_failed, reconnecting, waitingTimer, loadAssets,
     gameAborted)

// What the game sends

struct AuthRequest {
    // Filled with Modules::userID. Only an answer of status 1 lets the match flow go on.
    std::string id;
};
// The names in these lines are the JSON keys. The tables of needed members in
// SocketControllerEvents.cpp spell some of them again as text, so a renamed field has to be
// changed there too.
RECORD(AuthRequest, id)

struct JoinRequest {
    std::string id;
    int noOfPlayers = 0, roomFee = 0, winAmount = 0;
};
RECORD(JoinRequest, id, noOfPlayers, roomFee, winAmount)

struct ChallengeRequest {
    std::string id;
    int noOfPlayers = 0, roomFee = 0, winAmount = 0;
    std::optional<int> roomCode; ///< None for a new challenge; the invitation's to accept one.
    std::string opp_id;
};
RECORD(ChallengeRequest, id, noOfPlayers, roomFee, winAmount, roomCode, opp_id)

struct RejectRequest {
    // Not optional, unlike the code in ChallengeRequest: a rejection refers to a room that exists
    // already.
    int roomCode = 0;
    std::string opp_id;
};
RECORD(RejectRequest, roomCode, opp_id)

struct ReadyRequest {
    std::string id;
    int room = 0;
};
RECORD(ReadyRequest, id, room)

struct RunReport {
    std::string token; ///< The user id, despite its name.
    int noOfPlayers = 0, roomFee = 0, tournamentId = 1, winAmount = 0;
    bool isObstracle = false;
    int points = 0, room = 0;
};
RECORD(RunReport, token, noOfPlayers, roomFee, tournamentId, winAmount, isObstracle, points, room)

struct LeaveRequest {
    int room = 0;
    // Travels as a JSON string and not as a JSON boolean, so the sender has to write the word out.
    std::string gameNotStarted; ///< "true" or "false".
};
RECORD(LeaveRequest, room, gameNotStarted)

// What the server sends

struct AuthData {
    int JoinStatus = 0;
    std::string name, profile;
};
RECORD(AuthData, JoinStatus, name, profile)

struct AuthResponse {
    int status = 0; ///< 1 when accepted.
    std::string message;
    AuthData data;
};
RECORD(AuthResponse, status, message, data)

struct User {
    // ResponseData::seatOf compares this with Modules::userID to tell the player from the
    // opponent.
    std::string id, token, name, profilePic;
    int position = 0;
    bool isActive = false, isDone = false, isLeft = false;
    int points = 0, rank = 0, life = 0;
    int waitState = 0; ///< 1 while this player must wait.
    std::string numericId;
    bool isReady = false;
};
RECORD(User, id, token, name, profilePic, position, isActive, isDone, isLeft, points, rank, life,
       waitState, numericId, isReady)

struct Table {
    int room = 0;
    std::string roomType;
    std::string gameType; ///< An Environment's name.
    std::string createdBy;
    // Sixty-four bits leave room for a time in milliseconds since 1970, about 1.7 trillion, where
    // a 32-bit int ends near 2.1 billion.
    std::int64_t createdAt = 0;
    int roomFee = 0, winAmount = 0, playersDone = 0, playersWon = 0, currentTurn = 0;
    int turnStartAt = 0;
    std::int64_t gameCompletedAt = 0;
    int noOfPlayers = 0;
    std::int64_t gameStartedAt = 0;
    // An answer that lets the player join must carry this list, or the handler gets an empty
    // record instead.
    std::vector<User> users;
    // A key of its own beside turnStartAt: a value sent under one name does not fill the other.
    std::int64_t turn_start_at = 0;
};
RECORD(Table, room, roomType, gameType, createdBy, createdAt, roomFee, winAmount, playersDone,
       playersWon, currentTurn, turnStartAt, gameCompletedAt, noOfPlayers, gameStartedAt, users,
       turn_start_at)

struct JoinPublicData {
    Table table;
    // The check of a join answer asks for this number, data/room, and not for the one inside the
    // table.
    int room = 0;
    int position = 0; ///< 0 for the first in the room, who must wait.
    std::string timerStart;
};
RECORD(JoinPublicData, table, room, position, timerStart)

struct JoinPublicResponse {
    int status = 0; ///< 0 when refused.
    std::string message;
    JoinPublicData data;
};
RECORD(JoinPublicResponse, status, message, data)

struct PlayerJoinedResponse {
    int room = 0;
    std::string profile, name;
    int position = 0;
};
RECORD(PlayerJoinedResponse, room, profile, name, position)

struct GameStartData {
    // Here room is the whole table, so the room's number is reached as data.room.room.
    Table room;
    // The spelling is part of the protocol, and a corrected name would no longer match the key.
    int possition = 0;
};
RECORD(GameStartData, room, possition)

struct GameStartResponse {
    int status = 0;
    std::string message;
    GameStartData data;
};
RECORD(GameStartResponse, status, message, data)

struct MatchmakingTimer {
    // Has the same field as GameTimer but is a separate type, so a handler cannot take one for the
    // other.
    int remaining_time = 0;
};
RECORD(MatchmakingTimer, remaining_time)

struct GameTimer {
    int remaining_time = 0;
};
RECORD(GameTimer, remaining_time)

struct WaitingTimer {
    int waiting_time = 0;
};
RECORD(WaitingTimer, waiting_time)

struct ScoreUpdatedData {
    int room = 0;
    // A scoreUpdated event without this list is dropped, and an accepting answer to onRun without
    // it becomes an empty record.
    std::vector<User> users;
};
RECORD(ScoreUpdatedData, room, users)

struct ScoreUpdatedResponse {
    int status = 0;
    std::string message;
    ScoreUpdatedData data;
};
RECORD(ScoreUpdatedResponse, status, message, data)

struct Rank {
    int player_index = 0;
    std::string name, profilePic;
    int point = 0;
    int rank = 0;   ///< 1 for a winner; both have it in a draw.
    int amount = 0; ///< Coins won.
    std::string id, token;
};
RECORD(Rank, player_index, name, profilePic, point, rank, amount, id, token)

struct GameCompleteData {
    int room = 0;
    std::vector<Rank> rank; ///< Empty when no match was made.
};
RECORD(GameCompleteData, room, rank)

struct GameCompleteResponse {
    int status = 0;
    std::string message;
    GameCompleteData data;
};
RECORD(GameCompleteResponse, status, message, data)

struct LeaveRoom {
    int status = 0;
    std::string message;
    // Stands beside the status here, not inside a data object as in the other answers with a room.
    int room = 0;
};
RECORD(LeaveRoom, status, message, room)

struct ChallangeInvite {
    // An invitation must carry roomCode, since accepting it means sending that code back in a
    // ChallengeRequest.
    int roomCode = 0, roomFee = 0, noOfPlayers = 0, winAmount = 0;
    std::string opp_id, opp_name; ///< The challenger's.
};
RECORD(ChallangeInvite, roomCode, roomFee, noOfPlayers, winAmount, opp_id, opp_name)

struct ChallangeStatus {
    int roomCode = 0;
    // The key must be present for a challengeStatus event to count, though the text may be empty.
    std::string message;
};
RECORD(ChallangeStatus, roomCode, message)
