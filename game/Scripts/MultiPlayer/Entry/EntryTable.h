#pragma once

#include "game/Scripts/MultiPlayer/Entry/MatchRequestPopup.h"

/// Lists the stakes on offer. Choosing one joins its table, or goes on to choosing a friend.
class EntryTable final : public MatchRequestPopup {
public:
    static inline Ref<EntryTable> instance;

    Ref<Object> tableObj; ///< The template of a row.
    Ref<Object> tableParent;
    Ref<Object> listSpinner, emptyNote;

    void onCreate() override;

    void GetTableList();
    void PlayNow(const std::string& roomFee, const std::string& winAmount,
                 const std::string& noOfPlayer);
    void OnJoinPublicTable(const JoinPublicResponse& response) override;
    void CloseEntryTable();

private:
    void EventSuccess(const std::string& reply);
    void EventFailed(const std::string& reply);
};
