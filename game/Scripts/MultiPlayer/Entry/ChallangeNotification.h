#pragma once

#include "game/Scripts/MultiPlayer/Entry/MatchRequestPopup.h"

/// Another player's challenge, to accept or reject. Both scenes have this popup; the invitation
/// itself is kept in the room state.
class ChallangeNotification final : public MatchRequestPopup {
public:
    static inline Ref<ChallangeNotification> instance;
    /// Accept was pressed on the match result screen, and the new shell is to send it.
    static inline bool isAcceptanceDue = false;

    Ref<Text> notificationMSG;

    /// Shows the stored invitation, or leaves it for the hub while a run, its loading or the
    /// splash is on.
    static void ShowWhenPossible();

    void onCreate() override;
    void Show() override;

    void SetMessage(const ChallangeInvite& invite);
    void Accept();
    void Reject();
    void SendAcceptUSerData();
    /// Accepts for the room just played in.
    void SendDataResultScreenNotification();
    void OnJoinPublicTable(const JoinPublicResponse& response) override;

private:
    void sendAcceptance(const ChallangeInvite& invite);
};
