/*
 * Keeps the network box's room list current and checks the names the player types. CallStart
 * restores the saved names, shows the loading text and starts a poll that runs until the timers
 * are cancelled. UpdateRooms reveals the content once there is a connection, then rebuilds the
 * rows from the lobby's list. Each row carries its room's name and a reference to this box, so a
 * click on it comes back as ButtonJoinSelect.
 */
#include "game/Scripts/MultiPlayer/Rooms/MessageNetwork.h"

#include "engine/content/Register.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/MultiPlayer/Rooms/ButtonRoom.h"
#include "game/Scripts/MultiPlayer/Rooms/NetworkMagnager.h"
#include "game/Scripts/MultiPlayer/Rooms/RoomTexts.h"
#include "game/Scripts/OtherPage/Ranking/TopList.h"
#include "game/Scripts/OtherPage/TextLoading.h"
#include "platform/Rooms.h"

COMPONENT(MessageNetwork, Component) {
    REQUIRED(contentFullA, loadingTextA, inputNamePlay, inputNameRoom, contentListRoom,
             quickMessageBox, textContentMessage, panelNetwork, panelRanking, listMultiPlayer);
    FIELDS(emptyRooms, NetworkTab, RankingTab);
    HANDLERS(ButtonCreateRoom, ButtonJoinRandom, ButtonCloseBox, ButtonNetwork, ButtonRanking);
}

namespace {

constexpr int kListedRooms = 10;
constexpr float kRoomsPeriod = 3;
constexpr float kRedSeconds = 1;
constexpr Color kRed = Color::rgb(0xff0000);

Ref<Text> hintOf(Ref<TextInput> input) {
    return input->hint->getBelow<Text>();
}

/// The trimmed text, or nothing, in which case the hint turns red for a moment.
std::optional<std::string> nameIn(Ref<TextInput> input) {
    std::string name(engine::trim(input->text));
    // Text of spaces alone trims to nothing and is refused, while " Ann " passes as "Ann".
    if (!name.empty())
        return name;
    hintOf(input)->color = kRed;
    return std::nullopt;
}

} // namespace

void MessageNetwork::onFrame() {
    if (takeBackPress())
        ButtonCloseBox();
}

void MessageNetwork::CallStart() {
    NetworkMagnager::connectedRooms();
    inputNamePlay->text = Modules::namePlayOnline;
    inputNameRoom->text = Modules::nameRoomOnline;
    showNote(hintOf(inputNamePlay), RoomTexts::roomPlayerName);
    showNote(hintOf(inputNameRoom), RoomTexts::roomRoomName);
    // These are the colours that ReturnColorPlay and ReturnColorRoom put back after a refused name
    // has turned the hint red.
    originColorPlay = hintOf(inputNamePlay)->color;
    originColorRoom = hintOf(inputNameRoom)->color;
    contentFullA->setActive(false);
    loadingTextA->object().setActive(true);
    loadingTextA->CallStart();
    showTab(true);
    cancelInvokes();
    // The delay of 0 makes the first poll due at once, and the later ones follow every three
    // seconds.
    invokeRepeating(&MessageNetwork::UpdateRooms, 0, kRoomsPeriod);
}

void MessageNetwork::UpdateRooms() {
    platform::Rooms& rooms = NetworkMagnager::rooms();
    if (!rooms.isConnected())
        return;
    // Only the first poll that finds a connection does this swap, since the loading text is
    // inactive afterwards.
    if (loadingTextA->object().isActive()) {
        contentFullA->setActive(true);
        loadingTextA->object().setActive(false);
    }
    if (rooms.isInRoom())
        return;
    // "Item" is the template for the rows, so the clearing loop has to spare it or the next poll
    // would have nothing to copy.
    const Ref<Object> item = contentListRoom->find("Item");
    for (Object& row : contentListRoom->children())
        if (row.name != "Item")
            row.destroy();
    // The template is active while it is copied, so that the copies come out visible, and is
    // hidden again after the loop.
    item->setActive(true);
    const auto& listed = rooms.rooms();
    // With 12 open rooms the first 10 get a row, and with 4 all of them do.
    for (int i = 0; i < std::min(kListedRooms, int(listed.size())); ++i)
        addRoomRow(
            instantiate(item, contentListRoom), listed[size_t(i)].name,
            fmt::format("{}/{}", listed[size_t(i)].playerCount, listed[size_t(i)].maxPlayers));
    item->setActive(false);
    setActiveIfPresent(emptyRooms, listed.empty());
}

void MessageNetwork::addRoomRow(Ref<Object> row, std::string_view name, std::string_view members) {
    partOf<Text>(row, "Member").setText(std::string(members));
    partOf<Text>(row, "Name").setText(std::string(name));
    ButtonRoom& button = *row->get<ButtonRoom>();
    button.nameRoom = name;
    button.networkManagerBox = object();
}

bool MessageNetwork::CheckAndSavePlay() {
    const auto name = nameIn(inputNamePlay);
    // An empty name saves nothing, schedules the hint's own colour to return after one second, and
    // yields false through the comma operator.
    if (!name)
        return invoke(&MessageNetwork::ReturnColorPlay, kRedSeconds), false;
    Modules::namePlayOnline = *name;
    Modules::SaveNetworkNamePlay();
    return true;
}

bool MessageNetwork::CheckAndSaveRoom() {
    const auto name = nameIn(inputNameRoom);
    if (!name)
        return invoke(&MessageNetwork::ReturnColorRoom, kRedSeconds), false;
    // The trimmed name goes into Modules before the save call, which takes no argument.
    Modules::nameRoomOnline = *name;
    Modules::SaveNetworkNameRoom();
    return true;
}

void MessageNetwork::ReturnColorPlay() {
    hintOf(inputNamePlay)->color = originColorPlay;
}

void MessageNetwork::ReturnColorRoom() {
    hintOf(inputNameRoom)->color = originColorRoom;
}
