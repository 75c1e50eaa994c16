#pragma once

#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/UISystem/Popup.h"

/// A popup that asks the server for a seat in a match, and leads on to the matchmaking screen.
class MatchRequestPopup : public UISystem::Popup {
public:
    Ref<Canvas> loadingCanvas; ///< On while a request waits for its answer.

    /// The splash's and the hub's, which say that a match is being requested.
    static void hideWaitingOverlays();

    virtual void OnJoinPublicTable(const JoinPublicResponse& response);
    void ClosePopup();

protected:
    template <class Request>
    void requestSeat(SocketEmits name, const Request& request) {
        SocketController::EmitAcknowledgement<JoinPublicResponse>(
            {this, &MatchRequestPopup::OnJoinPublicTable}, name, request);
        beginWaiting();
    }
    /// Closes the popup, and enters the room or shows the refusal. Returns whether it entered.
    bool takeAnswer(const JoinPublicResponse& response);

    /// Keeps the stake in Modules, for play again and rematch.
    static void keepStake(int roomFee, int winAmount, int noOfPlayers);
    /// A number of a stake, which Modules keeps as text.
    static int amountOf(std::string_view text);

private:
    void beginWaiting();
    void endWaiting();
    Routine giveUpOnSilence();

    Task patience_;
};
