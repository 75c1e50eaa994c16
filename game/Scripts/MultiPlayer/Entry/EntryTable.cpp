/*
 * Fetches the stakes on offer and builds one row for each. A row's button comes back to PlayNow,
 * which either asks the server for a public seat or keeps the stake and passes on to the friend
 * search. SelectGameMode must have set the mode by then, as PlayNow branches on it.
 */
#include "game/Scripts/MultiPlayer/Entry/EntryTable.h"

#include "engine/content/Register.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/MultiPlayer/Entry/FindFriendsPanel.h"
#include "game/Scripts/MultiPlayer/Entry/SelectEntryTable.h"
#include "game/Scripts/MultiPlayer/Entry/SelectGameMode.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

namespace {

struct EntryTableData {
    int roomFee = 0, noOfPlayers = 0, winAmount = 0;
};
RECORD(EntryTableData, roomFee, noOfPlayers, winAmount)

} // namespace

COMPONENT(EntryTable, MatchRequestPopup) {
    REQUIRED(tableObj, tableParent, listSpinner, emptyNote);
    HANDLERS(CloseEntryTable);
}

void EntryTable::onCreate() {
    Popup::onCreate();
    instance = this;
}

void EntryTable::GetTableList() {
    // The old rows go and the spinner shows before the request is sent, since either reply handler
    // hides the spinner again.
    tableParent->destroyChildren();
    listSpinner->setActive(true);
    emptyNote->setActive(false);
    Trevanto::api().GetTableList({this, &EntryTable::EventSuccess},
                                 {this, &EntryTable::EventFailed});
}

void EntryTable::EventSuccess(const std::string& reply) {
    const auto tables = Trevanto::openReply<std::vector<EntryTableData>>(reply);
    // An unreadable reply and an empty list end alike, with the empty note in place of rows.
    if (!tables || tables->empty())
        return EventFailed(reply);
    listSpinner->setActive(false);
    // Cleared again because two requests may overlap: both clear the list on starting, and the
    // second reply would otherwise add its rows below the first's.
    clearRows(*tableParent);
    for (size_t tier = 0; const EntryTableData& table : *tables) {
        auto& row = addRow<SelectEntryTable>(tableObj, tableParent);
        row.SetData(std::to_string(table.roomFee), std::to_string(table.winAmount),
                    std::to_string(table.noOfPlayers));
        // Tiers count from 0, so the third row gets tier 2.
        row.SetTier(tier++);
    }
}

void EntryTable::EventFailed(const std::string&) {
    listSpinner->setActive(false);
    emptyNote->setActive(true);
}

void EntryTable::PlayNow(const std::string& roomFee, const std::string& winAmount,
                         const std::string& noOfPlayer) {
    const JoinRequest request{Modules::userID, amountOf(noOfPlayer), amountOf(roomFee),
                              amountOf(winAmount)};
    // A friendly match still needs an opponent, so the stake is only kept here, and
    // FindFriendsPanel::PlayNow reads it back from Modules. A public request goes out at once, and
    // the popup stays until takeAnswer closes it.
    if (SelectGameMode::gameMode == GameMode::Private) {
        ClosePopup();
        FindFriendsPanel::instance->ShowRecent();
        keepStake(request.roomFee, request.winAmount, request.noOfPlayers);
        navigator().ShowPopup(PopupName::FindFriend);
    } else if (SocketController::isConnectedOrSaysWhy()) {
        requestSeat(SocketEmits::joinPublic, request);
    }
}

void EntryTable::OnJoinPublicTable(const JoinPublicResponse& response) {
    const auto& table = response.data.table;
    // The stake kept is the one the server answered with. After a refusal, status 0, the earlier
    // one stays.
    if (response.status != 0)
        keepStake(table.roomFee, table.winAmount, table.noOfPlayers);
    AudioManager::Instance()->ButtonClick();
    MatchRequestPopup::OnJoinPublicTable(response);
}

void EntryTable::CloseEntryTable() {
    AudioManager::Instance()->ButtonClick();
    // Left set, it would make the hub go on ignoring the back key.
    Modules::isMultiPlayer = false;
    ClosePopup();
}
