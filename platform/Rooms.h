#pragma once

#include "engine/core/Reflect.h"
#include "engine/scene/Callback.h"

#include <string>
#include <vector>

namespace platform {

ENUM(RoomTarget, Others, Master, All)

struct RoomListing {
    std::string name;
    int playerCount = 0, maxPlayers = 0;
    bool isOpen = false;
};

/// A room-based realtime service, as service<Rooms>(): rooms of a few players, one of them the
/// master, remote calls by name and named streams, which reach the others in the order they were
/// sent. Requests are answered, and everything is told, on the main thread, never inside a call.
class Rooms {
public:
    virtual ~Rooms() = default;

    /// Players meet only those who connected with the same version.
    virtual void connect(const std::string& version) = 0;
    virtual void disconnect() = 0;
    virtual bool isConnected() const = 0;
    /// Connected, and in no room.
    virtual bool isInLobby() const = 0;
    virtual bool isInRoom() const = 0;
    virtual bool isMaster() const = 0;
    /// The room this client is in; empty when it is in none.
    virtual const RoomListing& room() const = 0;
    /// The rooms of the lobby, the oldest first, as last heard.
    virtual const std::vector<RoomListing>& rooms() const = 0;
    /// In milliseconds; 0 until measured.
    virtual int roundTrip() const = 0;

    // Each returns false, and sends nothing, when the service cannot take it now.

    virtual bool joinRandom() = 0;
    /// An empty name has the service choose one.
    virtual bool createRoom(const std::string& name, int maxPlayers) = 0;
    virtual bool joinRoom(const std::string& name) = 0;
    virtual bool leaveRoom() = 0;
    /// Takes no more players. The master's only.
    virtual void closeRoom() = 0;

    virtual void call(const std::string& method, RoomTarget target, const std::string& bytes) = 0;
    /// Tells the others that this client made an object from that template, as onSpawned.
    virtual void spawn(const std::string& templateName) = 0;
    /// Sends the others a value of the stream that belongs to that object.
    virtual void stream(const std::string& name, const std::string& bytes) = 0;

    engine::Callback<> onCreatedRoom, onJoinedRoom, onLeftRoom, onPlayerLeft, onDisconnected;
    engine::Callback<> onCreateFailed, onJoinFailed, onRandomJoinFailed;
    /// The method's name, and its argument's bytes.
    engine::Callback<const std::string&, const std::string&> onCall;
    engine::Callback<const std::string&> onSpawned;
    /// The object's name, and the value's bytes.
    engine::Callback<const std::string&, const std::string&> onStream;
};

} // namespace platform
