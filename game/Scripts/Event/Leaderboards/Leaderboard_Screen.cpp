/*
 * Shows one of three rankings at a time, with a copy of the player's row at the foot while the
 * real one lies further down. Each tab goes through openTab, which asks the server; showBoard then
 * replaces entries_, notes the player's index and fills the rows, and ChangeUiState decides by
 * position whether the copy is seen. The row callback and PlayersRectransform both index entries_,
 * so they have to be renewed together with it. A failed request leaves the earlier board in place.
 */
#include "game/Scripts/Event/Leaderboards/Leaderboard_Screen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

using Trevanto::LeaderbaordType;

// The opened reply. userData is used only if userFound is set, and the player need not be among
// leaderboardData for that.
struct LeaderBoardData {
    LeaderBoardListData userData;
    bool userFound = false;
    std::vector<LeaderBoardListData> leaderboardData;
};
// NOLINTNEXTLINE(misc-use-internal-linkage): the page's header names the type.
RECORD(LeaderBoardData, userData, userFound, leaderboardData)

namespace {

constexpr float kRowSeconds = 0.3f;
constexpr float kStickySeconds = 0.4f;
constexpr float kStickyStartWidth = 0.6f;

} // namespace

COMPONENT(Leaderboard_Screen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, btnList, weeklySelectedImg, monthlySelectedImg,
             globalSelectedImg, cnt, LeaderboardData_Prefab, emptyPanel, BottomStickey,
             loadingCanvas);
    HANDLERS(ShowWeeklyPanel, ShowMonthlyPanel, ShowGlobalPanel, ChangeUiState);
}

void Leaderboard_Screen::onStart() {
    for (const Ref<Button>& button : btnList)
        button->onClick.listen(this, [] { AudioManager::Instance()->ButtonClick(); });
}

void Leaderboard_Screen::Show() {
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    // Hidden until a reply brings the player's standing, so that the copy from an earlier visit is
    // not shown meanwhile.
    BottomStickey->object().setActive(false);
    ShowWeeklyPanel();
    AppflyerAnalyticsManager::SendLeaderboard();
}

void Leaderboard_Screen::openTab(LeaderbaordType type) {
    // The tab is marked at once, while the earlier rows stay until the reply is there.
    weeklySelectedImg->setActive(type == LeaderbaordType::weekly);
    monthlySelectedImg->setActive(type == LeaderbaordType::monthly);
    globalSelectedImg->setActive(type == LeaderbaordType::global);
    loadingCanvas->setEnabled(true);
    Trevanto::api().GetLeaderboardData({type},
                                       {this, &Leaderboard_Screen::LeaderboardGlobalDataSuccess},
                                       {this, &Leaderboard_Screen::LeaderboardDataFailed});
}

void Leaderboard_Screen::LeaderboardGlobalDataSuccess(const std::string& reply) {
    Trevanto::openReplyAside<LeaderBoardData>(reply, {this, &Leaderboard_Screen::showBoard});
}

void Leaderboard_Screen::showBoard(std::optional<LeaderBoardData>& board,
                                   const std::string& reply) {
    if (!board)
        return LeaderboardDataFailed(reply);
    loadingCanvas->setEnabled(false);
    clearRows(*cnt);
    std::swap(entries_, board->leaderboardData); // The old go with the reply, aside.
    const auto own = std::ranges::find(entries_, Modules::userID, &LeaderBoardListData::_id);
    // An index and not a row, since rows are reused for other entries. It is empty for a player
    // outside the list, and ChangeUiState then leaves the copy as userFound has set it.
    PlayersRectransform =
        own == entries_.end() ? std::nullopt : std::optional(size_t(own - entries_.begin()));
    emptyPanel->setActive(entries_.empty());
    BottomStickey->object().setActive(board->userFound);
    if (board->userFound)
        showSticky(board->userData);
    showRows<LeaderboardDataContainer>(
        *cnt, LeaderboardData_Prefab, entries_.size(),
        [this](LeaderboardDataContainer& row, size_t index) { fillRow(row, index); },
        [](LeaderboardDataContainer& row) {
            Tween::scaleX(&row, row, 1, kRowSeconds).from(0).ease(Ease::OutSine);
        });
    // The layout has to be up to date before ChangeUiState measures where the player's entry lies.
    engine::rebuildLayout(*cnt);
    ChangeUiState();
}

void Leaderboard_Screen::LeaderboardDataFailed(const std::string& reply) {
    Log::warning("failed: the leaderboard did not arrive");
    loadingCanvas->setEnabled(false);
    Trevanto::showFailure(reply);
}

// Takes a copy, as the id and the picture are replaced by those the game holds for the player. The
// id also makes SetData recognise the row as the player's own and mark it.
void Leaderboard_Screen::showSticky(LeaderBoardListData own) {
    own._id = Modules::userID;
    own.profilePic = Modules::ProfileImage;
    BottomStickey->SetData(own);
    Tween::scaleX(this, BottomStickey, 1, kStickySeconds)
        .from(kStickyStartWidth)
        .ease(Ease::OutBack);
}

void Leaderboard_Screen::fillRow(LeaderboardDataContainer& row, size_t index) const {
    // Copied, so that the rank written below does not alter entries_.
    LeaderBoardListData entry = entries_[index];
    entry.rank = int(index) + 1; // The place in the list, whatever the server says.
    row.SetData(entry);
}

void Leaderboard_Screen::ChangeUiState() {
    if (!PlayersRectransform)
        return Log::info("Lederboard item for Stickey object not set yet!!");
    // The copy shows while the entry's centre is level with its own or lower. With the copy at y
    // 150, an entry at 100 shows it and one at 200 hides it.
    const float own = engine::RecyclingList::on(*cnt).boundsOf(*PlayersRectransform).center().y;
    Object& sticky = BottomStickey->object();
    sticky.setActive(own <= engine::canvasBounds(sticky).center().y);
}
