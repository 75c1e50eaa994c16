#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MultiPlayer/Socket/MatchRecords.h"

/// Makes an ordinary run one side of a match: it starts the run when the server says so, sends the
/// score, and shows both scores and the server's clock. In any other run it switches itself off.
class MultiplayerGameManager final : public Component {
public:
    static inline Ref<MultiplayerGameManager> instance;
    /// The room of an abort that came while the run scene was still loading. The server need not
    /// say it again, so the manager shows it when it starts.
    static inline std::optional<int> abortedRoom;

    Ref<Text> MyName, OppoName, MyScore, OppoScore, Timer;
    Ref<Image> MyProfilePic, OppoProfilePic;
    Asset<Sprite> defaultSprite;
    Ref<Object> AskExit;
    Ref<Object> WaitScreen;        ///< While the server tells this player to wait.
    Ref<Object> waitingOppoScreen; ///< Until the countdown.
    Ref<Object> waitingTimeScreen; ///< The countdown...
    Ref<Text> waitingTimer;        ///< ...and its label.
    Asset<Sound> countSound, goSound;

    // The clock's last seconds blink between these.
    Color startColor{1, 0, 0, 1}, endColor{1, 1, 1, 1};
    float speed = 1;

    int MyLife = 0, OppoLife = 0;

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void OnGameStarted(const GameStartResponse&);
    void OnWaitingTimeRecived(const WaitingTimer& timer);
    void OnGameTimerRecieved(const GameTimer& timer);
    void OnScoreUpdated(const ScoreUpdatedResponse& response);
    void OnGameAborted(const GameStartResponse&) { Abort(); }
    void OnGameCompleted(const GameCompleteResponse& response);
    /// Ends a match that has no result.
    void Abort();

    void PauseMatch();
    void NoLeaveMatch();
    void LeaveMatch();

    /// The hero has gone down. The server hears of that only through the score.
    void UpdateLife() {}

private:
    void fillPanel();
    Routine countDown();
    void showCount(std::string_view label, const Asset<Sound>& sound);
    void SendScore();
    void OnRunUpdated(const ScoreUpdatedResponse& response) { OnScoreUpdated(response); }
    void OnLeaveRoom(const LeaveRoom&);
    void BlinkText();
    void stopRace();
    void showResultScreen();

    Task countdown_;
    bool isblinking = false;
    bool hasStarted_ = false;
    bool isOver_ = false;
};
