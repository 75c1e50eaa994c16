/*
 * Turns the relay's socket events into room state and callbacks. Opening a client registers the
 * handlers at once, and the hello sent on "connect" then gives the relay the player's version and
 * language. Messages about a room replace the stored listing and master flag before a callback
 * runs, so a callback that asks for the room sees the new state. Losing the connection and
 * disconnecting on purpose share one routine that wipes this state.
 */
#include "platform/desktop/rooms/RelayRooms.h"

#include "engine/content/StringTable.h"
#include "engine/core/Cipher.h"
#include "engine/net/socket/SocketIoClient.h"
#include "engine/scene/Sockets.h"
#include "engine/scene/World.h"
#include "platform/Settings.h"

using engine::Json;

namespace desktop {
namespace {

platform::RoomListing listingOf(const Json& json) {
    return {json["name"].asText(), json["players"].asInt(), json["max"].asInt(),
            json["open"].asBool()};
}

/// A value that is not Base64 arrives as nothing.
std::string bytesOf(const Json& json) {
    std::string bytes;
    engine::guarded("the room relay", [&] { bytes = engine::fromBase64(json["data"].asText()); });
    return bytes;
}

} // namespace

void RelayRooms::connect(const std::string& version) {
    version_ = version;
    // A second call only stores the version, which the relay hears at the next hello; the open
    // client and its handlers are kept.
    if (client_)
        return;
    engine::SocketIoOptions options{.path = "/rooms/"};
    options.mostAttempts = 3;
    client_ = engine::service<engine::Sockets>().open(settings().baseURL(), std::move(options));
    listen();
}

void RelayRooms::disconnect() {
    // The member is emptied before the close, so anything that the close sets off already finds no
    // client.
    if (const auto closing = std::exchange(client_, {}))
        closing->close();
    onLost();
}

bool RelayRooms::isConnected() const {
    return client_ && client_->isConnected() && !version_.empty();
}

void RelayRooms::listen() {
    client_->on("connect", [this](const Json&) { onConnect(); });
    client_->on("disconnect", [this](const Json&) { onLost(); });
    // Giving up drops the client, so that a later connect() opens a new one instead of returning
    // early.
    client_->on("reconnect_failed", [this](const Json&) { client_.reset(); });
    client_->on("rooms", [this](const Json& list) { takeList(list); });
    client_->on("joined", [this](const Json& state) {
        takeRoom(state);
        // The exchange clears the flag whatever the reply says, so one request to create cannot
        // mark a later join as a creation. Creation is told before the join.
        if (std::exchange(isCreating_, false) && state["created"].asBool())
            onCreatedRoom();
        onJoinedRoom();
    });
    client_->on("room", [this](const Json& state) { takeRoom(state); });
    client_->on("playerLeft", [this](const Json& state) {
        takeRoom(state);
        onPlayerLeft();
    });
    client_->on("left", [this](const Json&) {
        room_ = {};
        onLeftRoom();
    });
    client_->on("call",
                [this](const Json& call) { onCall(call["method"].asText(), bytesOf(call)); });
    client_->on("spawned", [this](const Json& spawn) { onSpawned(spawn["name"].asText()); });
    client_->on("stream",
                [this](const Json& value) { onStream(value["name"].asText(), bytesOf(value)); });
}

void RelayRooms::onConnect() {
    const std::string_view language =
        engine::nameOf(engine::service<engine::StringTable>().locale());
    client_->emit("hello", {Json::object({{"version", version_}, {"language", language}})});
    nextPing_ = 0;
}

/// Tells of the connection alone: a room lost with it was not left.
void RelayRooms::onLost() {
    room_ = {};
    rooms_.clear();
    isMaster_ = isCreating_ = false;
    roundTrip_ = 0;
    onDisconnected();
}

void RelayRooms::takeRoom(const Json& state) {
    room_ = listingOf(state["room"]);
    isMaster_ = state["master"].asBool();
}

void RelayRooms::takeList(const Json& list) {
    rooms_.clear();
    for (const Json& room : list.items())
        rooms_.push_back(listingOf(room));
}

} // namespace desktop
