/*
 * Sends the game's requests to the relay as Socket.IO events, each guarded by the state it needs.
 * Entering a room is asked from the lobby through ask, which listens for a refusal; actions inside
 * a room need a room and a connection, and are otherwise dropped. A ping in the Network phase
 * measures the round trip.
 */
#include "engine/core/Cipher.h"
#include "engine/core/Strings.h"
#include "engine/net/socket/SocketIoClient.h"
#include "engine/scene/Time.h"
#include "platform/desktop/rooms/RelayRooms.h"

// What the game asks of the relay.

using engine::Json;

namespace desktop {
namespace {

constexpr double kPingSeconds = 1;

} // namespace

bool RelayRooms::joinRandom() {
    return ask("joinRandom", Json::object(), onRandomJoinFailed);
}

bool RelayRooms::createRoom(const std::string& name, int maxPlayers) {
    // True only while a request that was really sent may still succeed; ask clears it on a
    // refusal.
    isCreating_ =
        ask("create", Json::object({{"name", name}, {"max", maxPlayers}}), onCreateFailed);
    return isCreating_;
}

bool RelayRooms::joinRoom(const std::string& name) {
    return ask("join", Json::object({{"name", name}}), onJoinFailed);
}

bool RelayRooms::leaveRoom() {
    if (!isInRoom() || !isConnected())
        return false;
    client_->emit("leave", {Json::object()});
    return true;
}

void RelayRooms::closeRoom() {
    if (isMaster_ && isConnected())
        client_->emit("close", {Json::object()});
}

void RelayRooms::call(const std::string& method, platform::RoomTarget target,
                      const std::string& bytes) {
    // The bytes may hold any value, so they travel as base64 text inside the JSON.
    if (isInRoom() && isConnected())
        client_->emit("call", {Json::object({{"method", method},
                                             {"target", engine::toLower(engine::nameOf(target))},
                                             {"data", engine::toBase64(bytes)}})});
}

void RelayRooms::spawn(const std::string& templateName) {
    if (isInRoom() && isConnected())
        client_->emit("spawn", {Json::object({{"name", templateName}})});
}

void RelayRooms::stream(const std::string& name, const std::string& bytes) {
    if (isInRoom() && isConnected())
        client_->emit("stream",
                      {Json::object({{"name", name}, {"data", engine::toBase64(bytes)}})});
}

bool RelayRooms::ask(std::string_view event, Json argument, engine::Callback<> onRefused) {
    // False means that nothing was sent, and onRefused is not called. True means only that the
    // request went out; a refusal comes later through onRefused.
    if (!isInLobby())
        return false;
    client_->emit(event, {std::move(argument)},
                  [this, onRefused = std::move(onRefused)](const Json& answer) {
                      // Any status other than 1 is a refusal. Success needs nothing here.
                      if (answer["status"].asInt() != 1) {
                          isCreating_ = false;
                          onRefused();
                      }
                  });
    return true;
}

void RelayRooms::onPhase(engine::Phase phase) {
    if (phase == engine::Phase::Network && isConnected() && engine::Time::realNow() >= nextPing_)
        ping();
}

void RelayRooms::ping() {
    // The next ping is timed from this one's sending, not from its answer, so a lost answer does
    // not stop the pings.
    nextPing_ = engine::Time::realNow() + kPingSeconds;
    pingSent_ = engine::Time::realNow();
    client_->emit("ping", {Json::object()}, [this](const Json&) {
        // Seconds become whole milliseconds: 0.25 s is stored as 250.
        roundTrip_ = int((engine::Time::realNow() - pingSent_) * 1000);
    });
}

} // namespace desktop
