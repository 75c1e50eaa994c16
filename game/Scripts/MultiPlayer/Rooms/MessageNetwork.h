#pragma once

#include "game/Prelude.h"

class TextLoading;
class TopList;

/// The network box: a tab of open rooms, where a player names itself and makes or joins a room,
/// and a tab of the room matches' ranking, posted to and read from the classic score server.
class MessageNetwork final : public Component {
public:
    Ref<Object> contentFullA;
    Ref<TextLoading> loadingTextA;
    Ref<TextInput> inputNamePlay, inputNameRoom;
    Ref<Object> contentListRoom; ///< Holds the row template "Item".
    Ref<Object> emptyRooms;      ///< Shown while the list is empty.
    Ref<Object> quickMessageBox;
    Ref<Text> textContentMessage;
    Color originColorPlay, originColorRoom;
    Ref<Object> panelNetwork, panelRanking;
    Ref<Toggle> NetworkTab, RankingTab;
    Ref<TopList> listMultiPlayer;
    bool statusPost = false;

    void onFrame() override;

    void CallStart();
    void ButtonCreateRoom();
    void ButtonJoinRandom();
    void ButtonJoinSelect(const std::string& nameRoom);
    void ButtonCloseBox();
    void ButtonNetwork();
    void ButtonRanking();

    void ShowQuickMessage(const std::string& messageInput, float timeHide);
    void HideQuickMessage() { quickMessageBox->setActive(false); }
    void ReturnColorPlay();
    void ReturnColorRoom();
    bool CheckAndSavePlay();
    bool CheckAndSaveRoom();

    void StartLoadRanking();

private:
    void UpdateRooms();
    void showTab(bool isNetwork);
    void addRoomRow(Ref<Object> row, std::string_view name, std::string_view members);
    void PostDataMultiplayer();
};
