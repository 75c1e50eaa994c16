/*
 * Picks between the player's and the opponent's record by user id, and between their pictures by a
 * flag.
 */
#include "game/Scripts/MultiPlayer/Socket/ResponseData.h"

#include "engine/ui/Image.h"
#include "game/Scripts/Generals/Player.h"

User& ResponseData::seatOf(const User& user) {
    return user.id == Modules::userID ? myUser : oppoUser;
}

void ResponseData::showPicture(Image& image, bool isOwn, const std::string& address,
                               const Asset<Sprite>& fallback) const {
    const Asset<Sprite>& picture = isOwn ? MyProfilePic : OppoProfilePic;
    // The address is only tested, not loaded. Without one, a picture kept from an earlier user is
    // not shown.
    image.sprite = address.empty() || !picture ? fallback : picture;
}
