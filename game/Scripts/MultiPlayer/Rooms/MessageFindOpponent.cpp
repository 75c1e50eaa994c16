/*
 * Pairs the player by polling the room state once a second. CallStart resets the box and begins
 * the checks. CheckRooms asks once for a random room, and OnRandomJoinFailed makes a room of two
 * instead. When the room is full, polling gives way to RunCountTime, which starts the game at
 * zero.
 */
#include "game/Scripts/MultiPlayer/Rooms/MessageFindOpponent.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "platform/Rooms.h"

COMPONENT(MessageFindOpponent, Component) {
    REQUIRED(myAvatar, enemyAvatar, iconLoading, numLoading);
    HANDLERS(ButtonCloseBox);
}

namespace {

constexpr int kRoomSize = 2;

Asset<Sprite> avatarOr(const Asset<Sprite>& avatar) {
    return avatar ? avatar : Modules::iconAvatarNull;
}

} // namespace

void MessageFindOpponent::onFrame() {
    if (takeBackPress())
        ButtonCloseBox();
}

void MessageFindOpponent::CallStart() {
    NetworkMagnager::connectedRooms();
    Modules::fbEnemyAvatar = {};
    myAvatar->sprite = avatarOr(Modules::fbMyAvatar);
    RefreshEnemyAvatar();
    iconLoading->setActive(true);
    numLoading->object().setActive(false);
    randomRoom = isClose = false;
    countTime = 3;
    // Drops checks or a countdown left from an earlier opening, which would otherwise run beside
    // the new ones.
    cancelInvokes();
    CheckRooms();
    invokeRepeating(&MessageFindOpponent::CheckRooms, 1, 1);
}

void MessageFindOpponent::RefreshEnemyAvatar() {
    enemyAvatar->sprite = avatarOr(Modules::fbEnemyAvatar);
}

void MessageFindOpponent::CheckRooms() {
    platform::Rooms& rooms = NetworkMagnager::rooms();
    if (rooms.isInRoom() && rooms.room().playerCount == kRoomSize) {
        NetworkMagnager::find()->SyncAvatar();
        iconLoading->setActive(false);
        numLoading->object().setActive(true);
        numLoading->format("{}", countTime);
        invoke(&MessageFindOpponent::RunCountTime, 1);
        cancelInvoke(&MessageFindOpponent::CheckRooms);
    } else if (!rooms.isInRoom() && rooms.isInLobby() && !randomRoom && rooms.joinRandom()) {
        // joinRandom is tested last, so a request that could not be sent leaves both flags alone
        // and the next check tries again.
        randomRoom = hasAsked_ = true;
    }
}

void MessageFindOpponent::OnRandomJoinFailed() {
    // If the box was closed while the join was under way, no room is made. Otherwise the box owns
    // the new request only if createRoom accepted it.
    hasAsked_ = !isClose && NetworkMagnager::rooms().createRoom("", kRoomSize);
}

void MessageFindOpponent::RunCountTime() {
    // CheckRooms has already shown 3, so the calls show 2, 1 and 0, and the game starts along with
    // the 0, three seconds after the room was found full.
    numLoading->format("{}", --countTime);
    if (countTime > 0)
        return (void)invoke(&MessageFindOpponent::RunCountTime, 1);
    cancelInvokes();
    NetworkMagnager::find()->StartGame();
}

void MessageFindOpponent::ButtonCloseBox() {
    cancelInvokes();
    closeBox(object());
    NetworkMagnager::find()->CancelRoom();
    Modules::playButtonSound();
    isClose = true;
}
