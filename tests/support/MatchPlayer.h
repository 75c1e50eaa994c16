#pragma once

#include "tests/support/SocketProbe.h"

/// A scripted player on the match service, connected from its construction on.
class MatchPlayer : public SocketProbe {
public:
    /// The cheapest table.
    static constexpr int kFee = 500;
    static constexpr int kPrize = 900;

    MatchPlayer(std::string_view address, const std::string& token, std::string userId);

    /// These return the server's answer. `changes` replace members of the request.
    engine::Json join(const std::vector<engine::Json::Member>& changes = {});
    engine::Json challenge(const std::string& friendId, engine::Json roomCode = {});
    engine::Json score(int points);
    engine::Json leave();
    void ready();
    /// Returns once the server has dealt with all that this player sent, and its clock's time.
    void catchUp();

    const std::string id;
    engine::Json room; ///< The code of the last room joined.

private:
    engine::Json enter(std::string_view event, const std::vector<engine::Json::Member>& changes);
};
