/*
 * Opens, authenticates and closes the one connection to the match server, and then resumes what
 * the player had chosen. SocketConnection opens the client and registers the event handlers,
 * onConnect sends the user id, and an accepted answer leads to DoThingsForMultiplayer.
 * SocketManager holds the client and userId_ the user it was opened for, which onFrame compares
 * with the current one.
 */
#include "game/Scripts/MultiPlayer/SocketController.h"

#include "engine/content/Register.h"
#include "engine/scene/Sockets.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/GameData.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MultiPlayer/Entry/ChallangeNotification.h"
#include "game/Scripts/MultiPlayer/Entry/EntryTable.h"
#include "game/Scripts/MultiPlayer/Entry/FindFriendsPanel.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/SingletonBehaviour.h"
#include "platform/Settings.h"

namespace {

// Handed to the client as a function and not as a list, so the token is read when the client asks
// for it.
std::vector<engine::HttpHeader> bearerHeader() {
    return {{"Authorization", "Bearer " + GameData::Token()}};
}

void playAgain() {
    using namespace Modules;
    // A private match is played again with the same opponent; other modes start from the entry
    // table with the kept fee, winnings and player count.
    if (gameMode == GameMode::Private)
        FindFriendsPanel::instance->PlayNow(mp_OppoId);
    else
        EntryTable::instance->PlayNow(mp_Roomfee, mp_Winamount, mp_NoofPlayer);
}

void resumeIntent() {
    using namespace Modules;
    // The flag is cleared before the acceptance is sent, so a reconnection in the meantime does
    // not send it twice.
    if (std::exchange(ChallangeNotification::isAcceptanceDue, false)) {
        isMpResultScreen = false;
        ChallangeNotification::instance->SendAcceptUSerData();
    }
    // Taken before the branch, so that playing again also clears the rematch flag, which could
    // otherwise start another match later.
    const bool wantsRematch = std::exchange(isRematch, false);
    if (std::exchange(isComeFromtheMyltiPlayerResultScreen, false))
        playAgain();
    else if (wantsRematch)
        FindFriendsPanel::instance->PlayNow(SocketController::room().oppoUser.id);
}

} // namespace

COMPONENT(SocketController, Component) {}

void SocketController::onCreate() {
    isInstace = !claimInstance(instance, *this);
}

void SocketController::onFrame() {
    // After a sign-out the next player must not inherit the connection, or its invitations.
    if (SocketManager && userId_ != Modules::userID)
        CloseSocket();
}

void SocketController::onDestroy() {
    // A later copy must not close anything: CloseSocket clears the static isConnected, which
    // belongs to the first one.
    if (!isInstace)
        CloseSocket();
}

// Home from a match result waits for the connection, and opens the match modes at a later show.
void SocketController::OpenOrResume() {
    if (!isConnected)
        return ConnectToSocket();
    if (std::exchange(Modules::isMpHome, false)) {
        Modules::isMultiPlayer = true;
        navigator().ShowPopup(PopupName::SelectMPGameMode);
    }
    DoThingsForMultiplayer();
}

void SocketController::ConnectToSocket() {
    SocketConnection(Trevanto::APIManager::BaseURL(), settings().socket.key);
}

bool SocketController::isConnectedOrSaysWhy() {
    if (isConnected)
        return true;
    GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Match/Not connected"));
    // This only starts a connection, which counts once onConnect runs, so the player has to press
    // again.
    instance->ConnectToSocket();
    return false;
}

void SocketController::CloseSocket() {
    // The member is emptied before close runs, so anything called from within it already finds no
    // client.
    if (const auto closing = std::exchange(SocketManager, {}))
        closing->close();
    isConnected = false;
}

void SocketController::SocketConnection(const std::string& address, const std::string&) {
    // The old client goes first, so if open throws, none is left. Registering comes last because
    // subscribe attaches the handlers to the client set here.
    instance->CloseSocket();
    instance->SocketManager = service<engine::Sockets>().open(address, {.headers = bearerHeader});
    // Without this, onFrame would see a different user and close the new connection.
    instance->userId_ = Modules::userID;
    RegisterSocketEvents();
}

void SocketController::send(SocketEmits name, engine::Json request, Handler onAnswer) {
    if (instance && instance->SocketManager)
        instance->SocketManager->emit(nameOf(name), {std::move(request)}, std::move(onAnswer));
}

void SocketController::onConnect() {
    isConnected = true;
    AuthenticateUser();
}

void SocketController::onReconnectFailed() {
    // The failed client loses its handlers before it is replaced, so its later events reach no
    // page.
    UnRegisterSocketEvents();
    instance->ConnectToSocket();
}

void SocketController::AuthenticateUser() {
    EmitAcknowledgement<AuthResponse>({instance.get(), &SocketController::OnAuthentication},
                                      SocketEmits::authenticate, AuthRequest{Modules::userID});
}

void SocketController::OnAuthentication(const AuthResponse& response) {
    // Any other status leaves the connection open but resumes nothing. An unreadable answer has
    // status 0 and ends here too.
    if (response.status == 1)
        DoThingsForMultiplayer();
}

void SocketController::DoThingsForMultiplayer() {
    if (Modules::isChalangenotification)
        ChallangeNotification::ShowWhenPossible();
    // A reconnection may come at any time, but only the hub can lead into a match.
    if (navigator().currentScreenName == ScreenName::HomeScreenScreen)
        resumeIntent();
}
