#pragma once

#include "game/UISystem/Screen.h"

/// One run, as the server keeps it.
struct GameHistoryDataList {
    std::string _id, environment;
    double speed = 0; ///< The run's score.
};
RECORD(GameHistoryDataList, _id, environment, speed)

/// The player's past runs, as the server has recorded them, in as many rows as fit in view.
class GameHistory final : public UISystem::Screen {
public:
    Ref<Toggle> Event; ///< On for the contests' panel, which lists nothing.
    Ref<Object> EventData_panel, GeneralData_panel;
    Ref<Object> GeneralData_prefab, GeneralData_Container, emptyPanel, waiting;
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt, Total_Play_Games;

    void Show() override;
    void ChangeToggle();
    void Back_BtnClick();

private:
    void Api_Success(const std::string& reply);
    void showRuns(std::optional<std::vector<GameHistoryDataList>>& runs, const std::string& reply);
    void Api_Failed(const std::string& reply);

    std::vector<GameHistoryDataList> runs_;
};
