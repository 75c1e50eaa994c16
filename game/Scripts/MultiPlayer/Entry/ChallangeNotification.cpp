/*
 * Takes another player's challenge from its arrival to a seat in the room. ShowWhenPossible shows
 * the stored invitation or flags it for later, and Accept either sends the acceptance at once or
 * leaves it to the shell scene. Both ways of accepting meet in sendAcceptance, and the server's
 * answer comes back to OnJoinPublicTable. The invitation is shared through the room state, the
 * flags through Modules.
 */
#include "game/Scripts/MultiPlayer/Entry/ChallangeNotification.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"
#include "game/UISystem/AudioManager.h"

namespace {

/// A message that holds this is a page designer's sample, not an invitation.
constexpr std::string_view kSampleName = "PLAYER123";

} // namespace

COMPONENT(ChallangeNotification, MatchRequestPopup) {
    REQUIRED(notificationMSG);
    HANDLERS(Accept, Reject, SendDataResultScreenNotification);
}

void ChallangeNotification::ShowWhenPossible() {
    const ScreenName screen = navigator().currentScreenName;
    // True means that an invitation is still waiting to be shown. Returning then loses nothing, as
    // the invitation stays in the room state.
    Modules::isChalangenotification = Modules::isPlaying || screen == ScreenName::None ||
                                      screen == ScreenName::SplashScreen ||
                                      screen == ScreenName::LoadingScreen;
    if (Modules::isChalangenotification)
        return;
    instance->SetMessage(SocketController::room().inviteData);
    navigator().ShowPopup(PopupName::ChallangeInvitation);
}

void ChallangeNotification::onCreate() {
    Popup::onCreate();
    // The popup created last takes over the static, so ShowWhenPossible reaches the one of the
    // current scene.
    instance = this;
}

void ChallangeNotification::Show() {
    Popup::Show();
    // The text is compared in upper case, so the sample is found in any casing.
    if (engine::toUpper(notificationMSG->text).find(kSampleName) != std::string::npos)
        ClosePopup();
}

void ChallangeNotification::SetMessage(const ChallangeInvite& invite) {
    // What the player has said yes to must not be swapped for another stake.
    if (isAcceptanceDue)
        return;
    // Stored as well as shown, because Accept and Reject read the invitation from the room and not
    // from the label. ShowWhenPossible passes this very object, which makes it a self-assignment.
    SocketController::room().inviteData = invite;
    notificationMSG->setText(LocalizationManager::FindKeyEntry("Match/Invitation", invite.opp_name,
                                                               invite.roomFee, invite.winAmount));
}

void ChallangeNotification::Accept() {
    AudioManager::Instance()->ButtonClick();
    if (!SocketController::isConnectedOrSaysWhy())
        return;
    Modules::isChalangenotification = false;
    if (!Modules::isMpResultScreen)
        return SendAcceptUSerData();
    // The due flag is static and so outlasts the scene change. While it is set, SetMessage leaves
    // the stored invitation alone.
    Modules::isAcceptRematch = isAcceptanceDue = true;
    world().loadScene(kShellScene);
}

void ChallangeNotification::Reject() {
    AudioManager::Instance()->ButtonClick();
    // Without a connection the challenge just runs out, but the popup must still go.
    Modules::isChalangenotification = false;
    const ChallangeInvite& invite = SocketController::room().inviteData;
    SocketController::Emit(SocketEmits::rejectInvitation,
                           RejectRequest{invite.roomCode, invite.opp_id});
    ClosePopup();
}

void ChallangeNotification::SendAcceptUSerData() {
    sendAcceptance(SocketController::room().inviteData);
}

void ChallangeNotification::SendDataResultScreenNotification() {
    const ResponseData& room = SocketController::room();
    // Built from the room and its table rather than from the invitation, with the opponent's id as
    // the one to answer.
    sendAcceptance({room.roomCode, room.table.roomFee, room.table.noOfPlayers, room.table.winAmount,
                    room.oppoUser.id});
}

void ChallangeNotification::sendAcceptance(const ChallangeInvite& invite) {
    Modules::isMultiPlayer = true;
    // Matchmaking reads this mode to tell a denied challenge from a quick match that found nobody.
    SelectGameMode::gameMode = GameMode::Private;
    keepStake(invite.roomFee, invite.winAmount, invite.noOfPlayers);
    Modules::mp_OppoId = invite.opp_id;
    requestSeat(SocketEmits::privateChallenge,
                ChallengeRequest{Modules::userID, invite.noOfPlayers, invite.roomFee,
                                 invite.winAmount, invite.roomCode, invite.opp_id});
}

/// Here it is the environment's link that opens the matchmaking screen.
void ChallangeNotification::OnJoinPublicTable(const JoinPublicResponse& response) {
    // The base version would change the screen, so only takeAnswer is used. A refused seat goes on
    // to Reject, which tells the server that the invitation is turned down.
    if (!takeAnswer(response))
        Reject();
}
