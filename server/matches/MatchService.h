#pragma once

#include "server/matches/Match.h"
#include "server/sockets/SocketService.h"

#include <list>

namespace server {

/// Brings players together, at open tables or by challenge, and passes their messages to their
/// match. A connection speaks for the account of its bearer token and no other.
class MatchService final : public SocketService {
public:
    explicit MatchService(Services& services);

    void onConnect(Peer& peer, const std::string& authorization) override;
    void onEvent(Peer& peer, const SocketEvent& event) override;
    void onDisconnect(Peer& peer) override;
    void onTick() override;

private:
    struct Request;

    void authenticate(const Request& request);
    void joinPublic(const Request& request);
    void privateChallenge(const Request& request);
    void rejectInvitation(const Request& request);
    void playerReadyState(const Request& request);
    void onRun(const Request& request);
    void leaveRoom(const Request& request);

    void challenge(const Request& request, const AccountId& friendId, const Terms& terms);
    void invite(const Table& table);
    Terms termsOf(const Request& request);
    Seat buySeat(const Request& request, const Terms& terms);
    Match& open(const Request& request, const Terms& terms, const AccountId& invited);
    void withdraw(const AccountId& account);
    /// Empty for a connection that has not been taken.
    AccountId accountOf(Peer& peer) const;

    Match* waitingMatch(const std::function<bool(const Table&)>& fits);
    Match* invitationOf(const Request& request);
    Match* matchOf(const AccountId& account);
    /// The player's match, if it is the one whose code the request gives.
    Match* matchNamedBy(const Request& request);

    Services& services_;
    std::map<AccountId, Peer*> peers_;
    std::map<Peer*, AccountId> accounts_;
    std::list<Match> matches_; ///< The oldest first, which makes it the queue too.
};

} // namespace server
