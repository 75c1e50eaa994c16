#pragma once

#include "game/Scripts/Localization/AllLanguages.h"

namespace platform {
class Rooms;
}

/// The classic room mode's manager, one in the run scene: it keeps the room's list of names,
/// starts the match with a stream object on each side, and ends it when a player leaves.
class NetworkMagnager final : public Component {
public:
    static constexpr std::string_view kVersion = "v1.0";

    Ref<Object> messageFindBox;                 ///< MessageFindOpponent
    Ref<Object> messageRoomBox;                 ///< MessageRoom, for a named room
    Ref<Object> messageNetworkBox;              ///< MessageNetwork
    Ref<Object> tranSyncServer, tranSyncClient; ///< Stream templates, named for the network.
    Ref<Image> imageShowLive;
    Ref<Camera> cameraRender; ///< Films the own run for the other; drawn when a frame is taken.
    Ref<Object> syncWrite, syncRead;
    Asset<Sprite> receiveImage; ///< The other player's avatar.

    /// The manager of the run scene, if it has one.
    static Ref<NetworkMagnager> find();
    static platform::Rooms& rooms();
    /// The room service, connected with this game's version if it was not yet.
    static platform::Rooms& connectedRooms();

    void onCreate() override;
    void onDestroy() override;

    void StartGame();
    void CancelRoom();
    void KickPlayer();
    void SyncAvatar();
    void ResetRoom();
    void DisconectNetwork();

    /// Remote calls, by name. Only the nine below, and SendViewEnemy's "SendImage", can be called.
    void receiveCall(const std::string& method, const std::string& bytes);
    void AskJoinRoom(const std::string& name);
    void SendJoinRoom(const std::string& names);
    void SendKickPlayer(const std::string& name);
    void SendSyncAvatar(const std::string& jpeg);
    void SendNullAvatar();
    void SendSyncServer();
    void SendSyncClient();
    void SendStartGame();

    static std::string ImportDataArray(const std::vector<std::string>& listInput,
                                       std::string_view charSplit);
    static std::vector<std::string> ExportDataArray(std::string_view dataInput,
                                                    std::string_view charSplit);

private:
    void listen();
    void OnCreatedRoom();
    void OnJoinedRoom();
    void OnLeftRoom();
    void OnPlayerLeftRoom();
    void OnDisconnected();
    void OnRandomJoinFailed();
    /// Tells the network box, unless the finder asked.
    void requestFailed(const ClassicText& message);
    void updateRoomBox();

    /// Makes the own stream object, and has the other player make its copy.
    Ref<Object> spawnStream(Ref<Object> original, bool isWriting);
    void OnSpawned(const std::string& name);
    void OnStream(const std::string& name, const std::string& bytes);
    /// The other player's copy of that stream object, started as the receiving side.
    Ref<Object> takeStream(Ref<Object> original);
    void startStream(Ref<Object> stream, bool isWriting);
    void endView();
};
