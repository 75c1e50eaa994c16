#include "game/Scripts/Event/Contests/EventLeaderboardPopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Contests/EventLeadUserData.h"
#include "game/Scripts/Event/EnvironmentTheme.h"
#include "game/UISystem/Utilities/Rows.h"
#include "game/UISystem/Widgets/Dialog.h"

namespace {

constexpr int kEntryCount = 25;
constexpr float kRowStartWidth = 0.7f;
constexpr float kQuickestRow = 0.2f, kSlowestRow = 0.4f;

} // namespace

COMPONENT(EventLeaderboardPopup, Component) {
    REQUIRED(leaderboardEventName, places, leaderboardContent, leaderboardPrefab, myuserBoxSprite,
             myUserTab, waiting, emptyNote);
}

void EventLeaderboardPopup::open(const CommonEventData& contest) {
    object().get<Dialog>()->Open();
    object().get<EnvironmentTheme>()->SetTheme(contest.environment);
    leaderboardEventName->setText(contest.title);
    clearRows(*leaderboardContent);
    showPlaces(places, {});
    myUserTab->object().setActive(false);
    emptyNote->setActive(false);
    waiting->setActive(true);

    const auto onAnswer = [this, opening = ++opening_](const std::string& reply) {
        if (opening == opening_)
            EventLeaderboardSuccess(reply);
    };
    Trevanto::api().EventLeaderboard({contest._id, 1, kEntryCount}, {this, onAnswer},
                                     {this, &EventLeaderboardPopup::onFailed});
}

void EventLeaderboardPopup::EventLeaderboardSuccess(const std::string& reply) {
    const auto board = Trevanto::openReply<EventLeaderBoardData>(reply);
    if (!board)
        return onFailed(reply);
    waiting->setActive(false);
    emptyNote->setActive(board->leaderboard.empty());
    showPlaces(places, board->leaderboard);
    for (size_t i = places.size(); i < board->leaderboard.size(); ++i)
        addRow(board->leaderboard[i], i + 1);

    const bool isListed = std::ranges::any_of(board->leaderboard, &Leaderboard::isPlayer);
    myUserTab->object().setActive(board->users_rank.rank > 0 && !isListed);
    myUserTab->show(board->users_rank);
}

void EventLeaderboardPopup::onFailed(const std::string& reply) {
    Log::warning("The contest's leaderboard did not arrive");
    waiting->setActive(false);
    Trevanto::showFailure(reply);
}

void EventLeaderboardPopup::addRow(const Leaderboard& entry, size_t rank) {
    EventLeadUserData& row = instantiate(leaderboardPrefab, leaderboardContent);
    Tween::scaleX(&row, row, 1, Random::range(kQuickestRow, kSlowestRow))
        .from(kRowStartWidth)
        .ease(Ease::OutBack);
    row.show(entry);
    row.rank->format("{}", rank);
    if (entry.isPlayer())
        row.object().get<Image>()->sprite = myuserBoxSprite;
}
