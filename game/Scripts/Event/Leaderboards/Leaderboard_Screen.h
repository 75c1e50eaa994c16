#pragma once

#include "game/GlobalScript/Records/Requests.h"
#include "game/UISystem/Screen.h"

class LeaderboardDataContainer;
struct LeaderBoardListData;

/// The weekly, monthly and all-time rankings. Each reply replaces the rows, which it owns.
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
    void LeaderboardDataFailed(const std::string& reply);
    void showSticky(LeaderBoardListData own);
    void addRow(LeaderBoardListData entry, int rank);

    Ref<Object> PlayersRectransform; ///< The player's row, if the list has one.
};
