/*
 * Lists the player's past runs, fetched anew at every show, along with the total of games played.
 * Show sends the request, Api_Success has the reply opened, and showRuns swaps the result into
 * runs_, from which the rows are filled by index. A lost request and a reply that cannot be opened
 * both end in Api_Failed, which leaves the earlier rows in place.
 */
#include "game/Scripts/Event/Leaderboards/GameHistory.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/EnvironmentTheme.h"
#include "game/Scripts/Event/Leaderboards/GeneralGameHistoryData.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

COMPONENT(GameHistory, UISystem::Screen) {
    REQUIRED(Event, EventData_panel, GeneralData_panel, GeneralData_prefab, GeneralData_Container,
             emptyPanel, waiting, Coin_Txt, Keys_Txt, Shield_Txt, Total_Play_Games);
    HANDLERS(ChangeToggle, Back_BtnClick);
}

void GameHistory::Show() {
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    Total_Play_Games->setText(
        LocalizationManager::FindKeyEntry("GameHistory/Total", Modules::TotalPlayedGame));
    // An earlier answer may have turned this panel on, and nothing is known of the new one yet.
    emptyPanel->setActive(false);
    waiting->setActive(true);
    Trevanto::api().GameHistory({this, &GameHistory::Api_Success},
                                {this, &GameHistory::Api_Failed});
}

void GameHistory::ChangeToggle() {
    AudioManager::Instance()->ButtonClick();
    // Exactly one of the two panels is on, whichever way the toggle stands.
    EventData_panel->setActive(Event->isOn);
    GeneralData_panel->setActive(!Event->isOn);
}

void GameHistory::Back_BtnClick() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::MyprofileScreen);
}

void GameHistory::Api_Success(const std::string& reply) {
    Trevanto::openReplyAside<std::vector<GameHistoryDataList>>(reply,
                                                               {this, &GameHistory::showRuns});
}

void GameHistory::showRuns(std::optional<std::vector<GameHistoryDataList>>& runs,
                           const std::string& reply) {
    // No list at all is a failure, unlike a list of zero runs, which goes on and turns the empty
    // panel on.
    if (!runs)
        return Api_Failed(reply);
    waiting->setActive(false);
    emptyPanel->setActive(runs->empty());
    // The rows go before runs_ changes, because their callback looks into it by index.
    clearRows(*GeneralData_Container);
    std::swap(runs_, *runs); // The old go with the reply, aside.
    showRows<GeneralGameHistoryData>(*GeneralData_Container, GeneralData_prefab, runs_.size(),
                                     [this](GeneralGameHistoryData& row, size_t index) {
                                         const GameHistoryDataList& run = runs_[index];
                                         // A reused row may still wear another run's theme, so the
                                         // theme is set at every fill, like the texts.
                                         row.object().get<EnvironmentTheme>()->SetTheme(
                                             run.environment);
                                         row.Index_txt->setText(run._id);
                                         row.Environment_txt->setText(run.environment);
                                         row.Score_txt->format("{}", run.speed);
                                     });
}

void GameHistory::Api_Failed(const std::string& reply) {
    Log::warning("ApiFailed");
    // The empty panel stays off, as Show left it: a failed request does not prove that there are
    // no runs.
    waiting->setActive(false);
    Trevanto::showFailure(reply);
}
