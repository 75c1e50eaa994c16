#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MultiPlayer/Socket/MatchRecords.h"

/// The current match, as every match page shares it. SocketController owns the one there is.
struct ResponseData {
    /// Where `user` belongs: myUser if it is the signed-in player, else oppoUser.
    User& seatOf(const User& user);
    /// Shows the player's or the opponent's picture, or `fallback` for a user who has none.
    void showPicture(Image& image, bool isOwn, const std::string& address,
                     const Asset<Sprite>& fallback) const;

    int roomCode = 0;
    Table table;
    User myUser, oppoUser;
    Asset<Sprite> MyProfilePic, OppoProfilePic;
    ChallangeInvite inviteData; ///< The last invitation received.
};
