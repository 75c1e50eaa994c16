/*
 * Seats players at matches as their socket messages ask. `onConnect` ties a peer to its account in
 * two maps, `onEvent` picks a handler by the message's name, and `onTick` drives the clock of each
 * match. To join or challenge, a player first leaves the match they are in, then buys a seat with
 * a stake, and is admitted to a waiting match or a newly opened one. So an account sits in one
 * unfinished match at a time. Matches live in memory, while their stakes are kept in the database.
 */
#include "server/matches/MatchService.h"

#include "server/core/Refusal.h"
#include "server/core/Wording.h"
#include "server/http/Router.h"

#include <fmt/format.h>

namespace server {
namespace {

/// Any that has a bundle to download, unless the settings name one.
std::string pickEnvironment(Services& services, std::int64_t code) {
    if (!services.settings.matchEnvironment.empty())
        return services.settings.matchEnvironment;
    std::vector<std::string> names;
    for (const Json& entry : services.catalogue["environments"])
        if (is_regular_file(services.settings.bundleFolder / (textOf(entry, "id") + ".bundle")))
            names.push_back(entry["id"]);
    auto draws = services.draws(fmt::format("match {}", code));
    return names.empty() ? "City" : names[size_t(draws.range(0, int(names.size())))];
}

constexpr const char* kDiskFull = "The storage is full, so this could not be saved.";
constexpr size_t kLongestId = 64;

/// Measured before it is copied, as a long text would be copied in the turn that all share.
AccountId idIn(const Json& data, const char* member) {
    // Looks at the text in place. A missing member or one that is not a text throws here.
    const auto& id = data.at(member).get_ref<const std::string&>();
    require(id.size() <= kLongestId, "This player cannot be challenged.");
    return id;
}

const Area area([](Router& router) {
    serveSockets(router, "/socket.io/", std::make_shared<MatchService>(router.services()));
});

} // namespace

/// Refers to the event, which may be large, rather than copying it.
struct MatchService::Request {
    operator const SocketEvent&() const { return event; }
    void requireOwnId(const char* member) const {
        // The account named in the message has to be the one that the token gave when the peer
        // connected.
        require(data.at(member) == account, "This is not your account.");
    }

    // The references last only as long as the event, so a Request must not be kept after its
    // handler returns.
    const SocketEvent& event;
    Peer& peer;
    AccountId account;
    const Json& data = event.data;
    const SocketEvent::Reply& reply = event.reply;
};

MatchService::MatchService(Services& services) : services_(services) {
    // No match outlives the process, so stakes still open at the start belong to matches that
    // cannot go on.
    services_.transact([&] { Stakes(services_).refundAll(); });
}

void MatchService::onConnect(Peer& peer, const std::string& authorization) {
    std::optional<AccountId> found;
    services_.transact([&] { found = services_.accounts.withBearer(authorization); });
    const AccountId account = required(found, "Session expired");
    // An account has one connection, so the earlier one is dismissed and leaves its match. This
    // has to happen before the new peer is entered: `onDisconnect` erases the account from
    // `peers_` and would take the new entry with it. A later disconnect of the old peer finds
    // nothing to do.
    if (const auto earlier = peers_.find(account); earlier != peers_.end()) {
        earlier->second->dismiss();
        onDisconnect(*earlier->second);
    }
    peers_[account] = &peer;
    accounts_[&peer] = account;
}

/// A refusal reaches the player in the player's language, and so does a full disk.
void MatchService::onEvent(Peer& peer, const SocketEvent& event) try {
    static const std::map<std::string, void (MatchService::*)(const Request&)> kHandlers = {
        {"authenticate", &MatchService::authenticate},
        {"joinPublic", &MatchService::joinPublic},
        {"privateChallenge", &MatchService::privateChallenge},
        {"rejectInvitation", &MatchService::rejectInvitation},
        {"playerReadyState", &MatchService::playerReadyState},
        {"onRun", &MatchService::onRun},
        {"leaveRoom", &MatchService::leaveRoom}};
    // Checked first, as `at` would answer an unknown name with an out_of_range error instead of a
    // refusal.
    require(kHandlers.contains(event.name), "Unknown message.");
    (this->*kHandlers.at(event.name))({event, peer, accounts_.at(&peer)});
} catch (const DiskFull&) {
    throw Refusal(wordingFor(services_, accountOf(peer))(kDiskFull));
} catch (const Refusal& refusal) {
    throw Refusal(wordingFor(services_, accountOf(peer))(refusal.what()));
}

AccountId MatchService::accountOf(Peer& peer) const {
    const auto found = accounts_.find(&peer);
    return found == accounts_.end() ? "" : found->second;
}

void MatchService::onDisconnect(Peer& peer) {
    // Taking the entry out makes a second call for the same peer return at once, and the extracted
    // node keeps the account's text alive until the end.
    const auto entry = accounts_.extract(&peer);
    if (!entry)
        return;
    const AccountId& account = entry.mapped();
    peers_.erase(account);
    Match* match = matchOf(account);
    if (!match)
        return;
    // Cleared first, so that what follows sends nothing to the connection that has gone.
    match->seatOf(account)->peer = nullptr;
    // When the server stops, even a running race is refunded. Otherwise the player leaves, which
    // from the countdown on settles the match.
    if (services_.isStopping)
        match->callOff("The server is stopping.");
    else
        withdraw(account);
}

void MatchService::onTick() {
    // Finished matches are removed here rather than where they end, as code there still uses them.
    // One that ends in this round goes in the next.
    matches_.remove_if([](const Match& match) { return match.isOver(); });
    for (Match& match : matches_)
        match.tick();
}

void MatchService::authenticate(const Request& request) {
    request.requireOwnId("id");
    request.reply(succeeded("Authenticated", {{"JoinStatus", 0}}));
}

void MatchService::joinPublic(const Request& request) {
    request.requireOwnId("id");
    // Worked out before the withdrawal, so that a failure here leaves the player's current match
    // alone.
    const Terms terms = termsOf(request);
    withdraw(request.account);
    const auto isOpen = [&](const Table& t) { return t.invited.empty() && t.terms == terms; };
    // The seat is bought before `admit` runs, so a stake that cannot be placed leaves the waiting
    // match as it was.
    if (Match* match = waitingMatch(isOpen))
        match->admit(buySeat(request, terms), request);
    else
        open(request, terms, {});
}

void MatchService::privateChallenge(const Request& request) {
    request.requireOwnId("id");
    // Without a room code this is a new challenge; with one it accepts an invitation.
    if (const auto code = request.data.find("roomCode");
        code == request.data.end() || code->is_null())
        return challenge(request, idIn(request.data, "opp_id"), termsOf(request));
    Match* match = invitationOf(request);
    require(match, "This challenge is no longer open.");
    withdraw(request.account);
    // The terms come from the match and not from the request, so both players stake on the same
    // ones.
    match->admit(buySeat(request, match->table().terms), request);
}

void MatchService::challenge(const Request& request, const AccountId& friendId,
                             const Terms& terms) {
    services_.transact([&] {
        require(friendId != request.account && !services_.accounts.read(friendId).is_null(),
                "This player cannot be challenged.");
    });
    // If the two friends still share a match, this ends it, so the friend counts as free below and
    // a rematch can be offered.
    withdraw(request.account);
    Match* theirs = matchOf(friendId);
    if (!theirs)
        return invite(open(request, terms, friendId).table());
    // Two who ask each other for a rematch at once have both said yes.
    const Table& table = theirs->table();
    require(theirs->isWaiting() && table.invited == request.account && table.terms == terms,
            "This player is busy with another match.");
    theirs->admit(buySeat(request, terms), request);
}

void MatchService::invite(const Table& table) {
    // A connected friend is asked at once. For any other, the same invitation is left as a message
    // in the friend's language.
    if (peers_.contains(table.invited))
        return peers_[table.invited]->emit("challengeInvitation", table.invitation());
    services_.transact([&] {
        const Wording words = wordingFor(services_.catalogue, services_.accounts, table.invited);
        services_.messages.push(
            table.invited, words("You have been challenged!"),
            fmt::format(fmt::runtime(words("{} wants to race you.")), table.seats.front().name),
            {{"invitation", toText(table.invitation())}});
    });
}

void MatchService::rejectInvitation(const Request& request) {
    if (Match* match = invitationOf(request))
        match->callOff("Your challenge was declined.");
}

void MatchService::playerReadyState(const Request& request) {
    request.requireOwnId("id");
    if (Match* match = matchNamedBy(request))
        return match->markReady(*match->seatOf(request.account));
    // It was called off while the game was loading, and could not hear of it.
    request.peer.emit("gameAborted", succeeded("The match was called off", Json::object()));
}

void MatchService::onRun(const Request& request) {
    request.requireOwnId("token");
    Match* match = matchNamedBy(request);
    require(match, "This match is over.");
    // 12 passes, while 12.5 and "12" are refused.
    require(request.data.at("points").is_number_integer(), "The score could not be read.");
    match->report(*match->seatOf(request.account), numberOf(request.data, "points"), request);
}

void MatchService::leaveRoom(const Request& request) {
    // A room number from an earlier match gets its answer but leaves the present match alone. The
    // reply goes out before the withdrawal, and so ahead of the messages which that causes.
    const bool isSeated = matchNamedBy(request);
    // Only a number goes back: a long text would be copied and sent in the turn that all share.
    const Json& room = request.data.at("room");
    request.reply(
        {{"status", 1}, {"message", "You have left"}, {"room", room.is_number() ? room : Json()}});
    if (isSeated)
        withdraw(request.account);
}

Terms MatchService::termsOf(const Request& request) {
    Terms terms;
    services_.transact([&] { terms = Stakes(services_).termsFor(request.data); });
    return terms;
}

Seat MatchService::buySeat(const Request& request, const Terms& terms) {
    Seat seat{.account = request.account, .peer = &request.peer};
    services_.transact([&] {
        seat.stake = Stakes(services_).place(seat.account, terms);
        const Json row = services_.accounts.read(seat.account);
        seat.name = row["username"];
        seat.picture = services_.pictureAddress(row["picture"]);
    });
    return seat;
}

/// The first stake's id is the room's code, so an old invitation can never name a new room.
Match& MatchService::open(const Request& request, const Terms& terms, const AccountId& invited) {
    // The seat comes first, as the id of its stake becomes the room's code, which in turn names
    // the draw of the environment.
    Seat seat = buySeat(request, terms);
    Table table{.code = seat.stake, .terms = terms, .invited = invited, .created = services_.now()};
    services_.transact([&] { table.environment = pickEnvironment(services_, table.code); });
    Match& match = matches_.emplace_back(services_, std::move(table));
    match.admit(std::move(seat), request);
    return match;
}

void MatchService::withdraw(const AccountId& account) {
    if (Match* match = matchOf(account))
        match->leave(*match->seatOf(account));
}

Match* MatchService::waitingMatch(const std::function<bool(const Table&)>& fits) {
    // New matches are added at the back, so the one that was opened first is found first.
    for (Match& match : matches_)
        if (match.isWaiting() && fits(match.table()))
            return &match;
    return nullptr;
}

Match* MatchService::invitationOf(const Request& request) {
    return waitingMatch([&](const Table& table) {
        return table.invited == request.account && request.data.at("roomCode") == table.code;
    });
}

Match* MatchService::matchOf(const AccountId& account) {
    // A finished match has no seat to give, so one that still awaits removal is passed over.
    for (Match& match : matches_)
        if (match.seatOf(account))
            return &match;
    return nullptr;
}

Match* MatchService::matchNamedBy(const Request& request) {
    const Json& code = request.data.at("room");
    Match* match = matchOf(request.account);
    // Keeps a late message about an earlier room from acting on the present match.
    return match && code == match->table().code ? match : nullptr;
}

} // namespace server
