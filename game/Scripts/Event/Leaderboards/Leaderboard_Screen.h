#pragma once

#include "game/GlobalScript/Records/Requests.h"
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"
#include "game/UISystem/Screen.h"

struct LeaderBoardData;

/// The weekly, monthly and all-time rankings. Each reply replaces the entries, which the list shows
/// in as many rows as fit in view.
class Leaderboard_Screen final : public UISystem::Screen {
public:
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    std::vector<Ref<Button>> btnList; ///< They click.
    Ref<Object> weeklySelectedImg, monthlySelectedImg, globalSelectedImg;
    Ref<Object> cnt, LeaderboardData_Prefab, emptyPanel;
    /// A copy of the player's row, at the foot of the list while the real one is further down.
    Ref<LeaderboardDataContainer> BottomStickey;
    Ref<Canvas> loadingCanvas;

    void onStart() override;
    void Show() override;

    void ShowWeeklyPanel() { openTab(Trevanto::LeaderbaordType::weekly); }
    void ShowMonthlyPanel() { openTab(Trevanto::LeaderbaordType::monthly); }
    void ShowGlobalPanel() { openTab(Trevanto::LeaderbaordType::global); }
    /// Follows the scrolling.
    void ChangeUiState();

private:
    void openTab(Trevanto::LeaderbaordType type);
    void LeaderboardGlobalDataSuccess(const std::string& reply);
    void showBoard(std::optional<LeaderBoardData>& board, const std::string& reply);
    void LeaderboardDataFailed(const std::string& reply);
    void showSticky(LeaderBoardListData own);
    void fillRow(LeaderboardDataContainer& row, size_t index) const;

    std::vector<LeaderBoardListData> entries_;
    std::optional<size_t> PlayersRectransform; ///< The player's entry, if the list has one.
};
