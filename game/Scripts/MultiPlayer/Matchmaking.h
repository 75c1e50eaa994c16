#pragma once

#include "game/Scripts/MultiPlayer/Socket/MatchRecords.h"
#include "game/UISystem/Screen.h"

/// The screen between joining a room and loading its track: the search, both players once they
/// are paired, or the news that there will be no match.
class Matchmaking final : public UISystem::Screen {
public:
    static inline Ref<Matchmaking> instance;

    std::vector<Ref<Button>> btnList; ///< These click when pressed.
    Ref<Object> matchmakingScreen, opponentFoundScreen, noMatchFound;
    Ref<Text> noMatchFoundText, loadText, prizeText;
    Ref<Text> MM_MyName, OF_MyName, OF_OppoName;
    Ref<Image> MM_MyProfilepic, OF_MyProfilepic, OF_OppoProfilepic;
    Asset<Sprite> defaultSprite;

    // The pictures that stand in turn for an opponent not yet known
    std::vector<Asset<Sprite>> listOfprofileImage;
    Ref<Image> targetImage;
    float changeInterval = 2;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void Show() override;
    void Hide() override;

    /// Keeps the room that the server has given the player, and fetches its environment's link.
    void EnterRoom(const JoinPublicData& data);

    void OnPlayerJoined(const PlayerJoinedResponse& response);
    void OnMMTimerRecieved(const MatchmakingTimer&) {}
    void OnChallangeStatus(const ChallangeStatus& status);
    void OnGameCompleted(const GameCompleteResponse& response);
    void OnGameStartRecieved(const GameStartResponse& response);
    void OnConnectionLost();

    void BackMatchMaking();
    void CloseNoMatchFound();
    void OnVsAnimationComplete();

private:
    void ShowMatchmaking(const JoinPublicData& data);
    void ShowOpponentfound(const JoinPublicData& data);
    void showView(bool isPaired);
    void showOwnUser(const User& user);
    void showOpponent(const std::string& name, const std::string& picture);
    void showNoMatch(const std::string& text);

    void fetchLink();
    void onLink(const std::string& reply);
    /// Forgets the room: answers that are still on their way do nothing.
    void closeRoom();
    void leaveRoom(const Callback<const LeaveRoom&>& onLeft);
    void OnLeaveRoom(const LeaveRoom&);
    void goHome();

    Routine turnCarousel();
    Routine animateSearchText();
    Routine loadMatch(::Table table);

    size_t currentIndex = 0;
    bool isInRoom_ = false;
    bool hasLink_ = false;
    Task carousel_, searchText_, loading_;
};
