/*
 * Shows who is in a named room, and passes the kick, start and close presses on to
 * NetworkMagnager. What it shows comes from Modules::listNamePlayer, and NetworkMagnager calls
 * UpdateStatus after changing that list while the box is active.
 */
#include "game/Scripts/MultiPlayer/Rooms/MessageRoom.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Widgets/ButtonStatus.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/RoomTexts.h"
#include "platform/Rooms.h"

COMPONENT(MessageRoom, Component) {
    REQUIRED(textTitleMessage, nameCompetitor, butKick, butStart);
    HANDLERS(ButtonKick, ButtonStart, ButtonClose);
}

namespace {

// The count is passed in by the caller, not read from the service: a room "Red" with one player
// reads "Red (1/2)".
void showRoom(Ref<Text> title, int count) {
    title->format("{} ({}/2)", NetworkMagnager::rooms().room().name, count);
}

} // namespace

void MessageRoom::onFrame() {
    if (takeBackPress())
        ButtonClose();
}

void MessageRoom::ResetDefault() {
    showRoom(textTitleMessage, 1);
    showTitle(nameCompetitor, RoomTexts::roomCompetitor);
    // With nobody else in the room there is no one to kick or to start against.
    butKick->Disable();
    butStart->Disable();
}

void MessageRoom::UpdateStatus() {
    const std::vector<std::string>& names = Modules::listNamePlayer;
    if (names.size() < 2)
        return ResetDefault();
    showRoom(textTitleMessage, 2);
    const bool isMaster = NetworkMagnager::rooms().isMaster();
    // The master's name is first, as OnCreatedRoom starts the list with it and AskJoinRoom appends
    // the guest's. Each side therefore shows the other's entry.
    nameCompetitor->setText(isMaster ? names[1] : names[0]);
    butKick->setStatus(isMaster);
    butStart->setStatus(isMaster);
}

void MessageRoom::ButtonKick() {
    NetworkMagnager::find()->KickPlayer();
    Modules::playButtonSound();
}

void MessageRoom::ButtonStart() {
    NetworkMagnager::find()->StartGame();
}

void MessageRoom::ButtonClose() {
    // Leaving also clears the list and the streams, through OnLeftRoom and ResetRoom.
    NetworkMagnager::find()->CancelRoom();
    closeBox(object());
    Modules::playButtonSound();
}
