/*
 * Declares a room service that keeps a local copy of the relay's state. The questions about the
 * connection, the room, the list and the round trip are answered at once from members, without
 * asking the relay, and messages from one socket client keep those members current. As an engine
 * system it also takes part in the engine's phases.
 */
#pragma once

#include "engine/scene/System.h"
#include "platform/Rooms.h"

#include <memory>

namespace engine {
class Json;
class SocketIoClient;
} // namespace engine

namespace desktop {

/// The room service, over the game server's room relay (docs/rooms.md). It connects when asked,
/// and measures the round trip once a second.
class RelayRooms final : public platform::Rooms, public engine::System {
public:
    void connect(const std::string& version) override;
    void disconnect() override;
    bool isConnected() const override;
    bool isInLobby() const override { return isConnected() && !isInRoom(); }
    // A room is known by its name alone: an empty listing means no room, which is why leaving or
    // losing one resets `room_`.
    bool isInRoom() const override { return !room_.name.empty(); }
    bool isMaster() const override { return isMaster_; }
    const platform::RoomListing& room() const override { return room_; }
    // Refers to the live list, which the next "rooms" message clears and refills; copy it to keep
    // it.
    const std::vector<platform::RoomListing>& rooms() const override { return rooms_; }
    int roundTrip() const override { return roundTrip_; }

    bool joinRandom() override;
    bool createRoom(const std::string& name, int maxPlayers) override;
    bool joinRoom(const std::string& name) override;
    bool leaveRoom() override;
    void closeRoom() override;

    void call(const std::string& method, platform::RoomTarget target,
              const std::string& bytes) override;
    void spawn(const std::string& templateName) override;
    void stream(const std::string& name, const std::string& bytes) override;

    void onPhase(engine::Phase phase) override;

private:
    void listen();
    void onConnect();
    void onLost();
    void takeRoom(const engine::Json& state);
    void takeList(const engine::Json& list);
    /// Sends a request of the lobby; a refusal calls `onRefused`.
    bool ask(std::string_view event, engine::Json argument, engine::Callback<> onRefused);
    void ping();

    // Null before connect(), after disconnect() and once reconnecting has failed.
    std::shared_ptr<engine::SocketIoClient> client_;
    std::string version_;
    bool isMaster_ = false, isCreating_ = false;
    platform::RoomListing room_;
    std::vector<platform::RoomListing> rooms_;
    int roundTrip_ = 0;
    double nextPing_ = 0, pingSent_ = 0;
};

} // namespace desktop
