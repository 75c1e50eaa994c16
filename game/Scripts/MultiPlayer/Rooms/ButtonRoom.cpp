/*
 * Passes the row's room name to the network box, both of which MessageNetwork::addRoomRow fills
 * in.
 */
#include "game/Scripts/MultiPlayer/Rooms/ButtonRoom.h"

#include "engine/content/Register.h"
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"

COMPONENT(ButtonRoom, Component) {
    FIELDS(nameRoom, networkManagerBox);
    HANDLERS(ClickButton);
}

void ButtonRoom::ClickButton() {
    networkManagerBox->get<MessageNetwork>()->ButtonJoinSelect(nameRoom);
}
