/*
 * Carries a seat request from sending to its outcome. requestSeat emits it and starts a timer;
 * then either an answer reaches takeAnswer, which stops the timer and enters the room or shows the
 * refusal, or giveUpOnSilence ends the waiting. Subclasses override OnJoinPublicTable to add steps
 * around takeAnswer.
 */
#include "game/Scripts/MultiPlayer/Entry/MatchRequestPopup.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Canvas.h"
#include "game/GlobalScript/StartUp/spashScreen.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MultiPlayer/Matchmaking.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"

namespace {

constexpr float kPatienceSeconds = 15;

// An empty message is replaced by the general text for no answer, which is what giveUpOnSilence
// relies on.
void showRefusal(const std::string& message) {
    GlobalErrorPopup::Raise(message.empty() ? LocalizationManager::FindKeyEntry("Match/No answer")
                                            : message);
}

} // namespace

COMPONENT(MatchRequestPopup, UISystem::Popup) {
    REQUIRED(loadingCanvas);
    HANDLERS(ClosePopup);
}

void MatchRequestPopup::hideWaitingOverlays() {
    // Without a hub neither overlay is touched, the splash's included.
    if (!HomeScreen::Instance)
        return;
    HomeScreen::Instance->mp_HomeScreen->setActive(false);
    HomeScreen::Instance->refreshCardModels();
    navigator()
        .GetScreen<spashScreen>(ScreenName::SplashScreen)
        ->mp_waitingscreen->setActive(false);
}

void MatchRequestPopup::OnJoinPublicTable(const JoinPublicResponse& response) {
    if (takeAnswer(response))
        navigator().ChangeScreen(ScreenName::MatchMaking);
}

void MatchRequestPopup::ClosePopup() {
    navigator().HidePopup(id);
}

bool MatchRequestPopup::takeAnswer(const JoinPublicResponse& response) {
    // The timer goes first, or it could still report silence after the answer has come.
    stop(patience_);
    endWaiting();
    ClosePopup();
    if (response.status == 0) {
        Modules::isMultiPlayer = false; // Or the hub would go on ignoring the back key.
        showRefusal(response.message);
        return false;
    }
    Matchmaking::instance->EnterRoom(response.data);
    return true;
}

// Stored as text: a fee of 50 becomes "50", and amountOf turns it back into 50.
void MatchRequestPopup::keepStake(int roomFee, int winAmount, int noOfPlayers) {
    Modules::mp_Roomfee = std::to_string(roomFee);
    Modules::mp_Winamount = std::to_string(winAmount);
    Modules::mp_NoofPlayer = std::to_string(noOfPlayers);
}

int MatchRequestPopup::amountOf(std::string_view text) {
    // Text that is not a number counts as 0.
    return engine::parseNumber<int>(text).value_or(0);
}

void MatchRequestPopup::beginWaiting() {
    loadingCanvas->setEnabled(true);
    // A further request gets the full 15 seconds, not the rest of the previous one's.
    stop(patience_);
    patience_ = start(giveUpOnSilence());
}

void MatchRequestPopup::endWaiting() {
    loadingCanvas->setEnabled(false);
    hideWaitingOverlays();
}

/// An answer that comes after all still leads into the room, as its fee has been paid.
Routine MatchRequestPopup::giveUpOnSilence() {
    const double limit = Time::realNow() + kPatienceSeconds;
    // A lost connection ends the waiting at once. Real time is used for the limit, and the popup
    // is not closed here, so the player can choose again.
    while (SocketController::isConnected && Time::realNow() < limit)
        co_await nextFrame();
    endWaiting();
    showRefusal({});
}
