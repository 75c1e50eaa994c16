/*
 * Relays messages between the players of small rooms, with one Player record for each connection
 * from connect to disconnect. An event is looked up by name and handed to a method, which first or
 * along the way settles through inLobby or roomOf whether the player is in the right place.
 * Methods refuse by throwing, and onEvent acknowledges success only after they return, so whatever
 * they emit to the sender goes out before the acknowledgement.
 */
#include "server/rooms/RoomRelay.h"

#include "server/core/Refusal.h"
#include "server/core/Wording.h"
#include "server/http/Router.h"

namespace server {
namespace {

constexpr size_t kLongestName = 64;
constexpr size_t kMostBytes = 256 << 10; ///< Of a call's or a stream's data, in Base64.
constexpr int kLargestRoom = 2;

const Area area([](Router& router) {
    // The relay keeps a mere reference to these phrases, so the catalogue has to outlive it.
    serveSockets(router, "/rooms/",
                 std::make_shared<RoomRelay>(router.services().catalogue["phrases"]));
});

/// Measured before it is copied, as a long text would be copied in the turn that all share.
const std::string& textIn(const Json& data, const char* member, size_t longest) {
    // A missing member or one that is no string throws a JSON exception here, not a Refusal. The
    // length below counts bytes, not characters.
    const auto& text = data.at(member).get_ref<const std::string&>();
    require(text.size() <= longest, "The text is too long.");
    return text;
}

} // namespace

/// Refers to the event, which may be large, rather than copying it.
struct RoomRelay::Request {
    const SocketEvent& event;
    Peer& peer;
    const Json& data = event.data;
};

void RoomRelay::onConnect(Peer& peer, const std::string&) {
    players_[&peer] = {};
}

void RoomRelay::onEvent(Peer& peer, const SocketEvent& event) try {
    static const std::map<std::string, void (RoomRelay::*)(const Request&)> kHandlers = {
        {"hello", &RoomRelay::hello},
        {"create", &RoomRelay::create},
        {"joinRandom", &RoomRelay::joinRandom},
        {"join", &RoomRelay::join},
        {"leave", &RoomRelay::leave},
        {"close", &RoomRelay::close},
        {"call", &RoomRelay::call},
        {"spawn", &RoomRelay::spawn},
        {"stream", &RoomRelay::stream}};
    // A ping needs no handler, only the acknowledgement below.
    if (event.name != "ping") {
        require(kHandlers.contains(event.name), "Unknown message.");
        (this->*kHandlers.at(event.name))({event, peer});
    }
    event.reply({{"status", 1}});
} catch (const Refusal& refusal) {
    // Translated here because only the relay knows the player's language; before a hello has given
    // one it is empty.
    throw Refusal(Wording(phrases_, players_.at(&peer).language)(refusal.what()));
}

void RoomRelay::onDisconnect(Peer& peer) {
    // Leaving comes before erasing, as leaveRoom looks the player up with at(), which throws once
    // the record is gone.
    leaveRoom(peer);
    players_.erase(&peer);
}

void RoomRelay::hello(const Request& request) {
    // Being limited to the lobby keeps a player's version equal to that of its room, which lets
    // leaveRoom and close tell the right lobby.
    Player& player = inLobby(request.peer);
    if (request.data.contains("language"))
        player.language = textIn(request.data, "language", kLongestName);
    player.version = textIn(request.data, "version", kLongestName);
    tellLobby(players_.at(&request.peer).version);
}

void RoomRelay::create(const Request& request) {
    const Player& player = inLobby(request.peer);
    std::string name = textIn(request.data, "name", kLongestName);
    // Without "max" the room takes two; 0 or 3 is refused.
    const int most = int(request.data.value("max", kLargestRoom));
    require(most >= 1 && most <= kLargestRoom, "A room holds one or two players.");
    if (name.empty()) {
        // Two who search at once both find no room and both make one: the second meets the first.
        if (Room* waiting = waitingUnnamed(player.version))
            return enter(request.peer, *waiting);
        name = freshName();
    }
    // Names are unique within one version only, so two versions may each have a room "Duel". A
    // generated name always passes.
    require(!roomNamed(player.version, name), "Room name already exists.");
    // Players hold pointers to their rooms, and a std::list leaves those valid when other rooms
    // are added or removed.
    Room& room = rooms_.emplace_back(Room{player.version, name, most});
    // By now the name may be a generated one, so the request is asked again whether it came empty.
    room.isUnnamed = textIn(request.data, "name", kLongestName).empty();
    enter(request.peer, room, true);
}

void RoomRelay::joinRandom(const Request& request) {
    const Player& player = inLobby(request.peer);
    // Takes rooms with chosen names too, unlike the search in create, which joins unnamed ones.
    for (Room& room : rooms_)
        if (room.version == player.version && room.canTake())
            return enter(request.peer, room);
    throw Refusal("No room is open.");
}

void RoomRelay::join(const Request& request) {
    const Player& player = inLobby(request.peer);
    Room* room = roomNamed(player.version, textIn(request.data, "name", kLongestName));
    require(room && room->canTake(), "The room is closed or full.");
    enter(request.peer, *room);
}

void RoomRelay::leave(const Request& request) {
    // Called just for its refusal: leaveRoom returns silently when there is no room.
    roomOf(request.peer);
    leaveRoom(request.peer);
    request.peer.emit("left", Json::object());
}

void RoomRelay::close(const Request& request) {
    Room& room = roomOf(request.peer);
    require(room.master() == &request.peer, "Only the master closes a room.");
    // The room stays listed, now as not open, and keeps its players; canTake turns newcomers away
    // even after one of the two has left.
    room.isOpen = false;
    tellLobby(room.version);
}

void RoomRelay::call(const Request& request) {
    const Room& room = roomOf(request.peer);
    const Json message = {{"method", textIn(request.data, "method", kLongestName)},
                          {"data", textIn(request.data, "data", kMostBytes)}};
    const std::string target = textIn(request.data, "target", kLongestName);
    // The master exists, since the sender is in the room. It may be the sender itself, which then
    // gets its own call back.
    if (target == "master")
        return room.master()->emit("call", message);
    require(target == "others" || target == "all", "Unknown target.");
    room.tell("call", message, target == "all" ? nullptr : &request.peer);
}

void RoomRelay::spawn(const Request& request) {
    roomOf(request.peer)
        .tell("spawned", {{"name", textIn(request.data, "name", kLongestName)}}, &request.peer);
}

void RoomRelay::stream(const Request& request) {
    const Json message = {{"name", textIn(request.data, "name", kLongestName)},
                          {"data", textIn(request.data, "data", kMostBytes)}};
    // The data goes on as the text it came as, and the sender gets no copy.
    roomOf(request.peer).tell("stream", message, &request.peer);
}

} // namespace server
