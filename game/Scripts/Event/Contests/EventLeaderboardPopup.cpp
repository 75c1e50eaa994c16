/*
 * Shows the leaderboard of one contest: the leaders on a podium, the rest in a list, and the
 * player's own standing in a tab when the entries lack it. open() blanks the board and sends the
 * request under a new opening number; the reply and the board unpacked from it must both still
 * match that number. showBoard() then stores the entries, and the podium and the rows are filled
 * from them.
 */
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

    // An answer for a board opened before is dropped, the lost one too.
    const auto unlessStale =
        [this, opening = ++opening_](void (EventLeaderboardPopup::*handler)(const std::string&)) {
            // Both handlers share one opening number. If board 1 is still loading when board 2 is
            // opened, its answer finds opening_ at 2 and is ignored, so it cannot switch off the
            // waiting sign of the new board.
            return Trevanto::OnReply(this, [this, handler, opening](const std::string& reply) {
                if (opening == opening_)
                    (this->*handler)(reply);
            });
        };
    Trevanto::api().EventLeaderboard({contest._id, 1, kEntryCount},
                                     unlessStale(&EventLeaderboardPopup::EventLeaderboardSuccess),
                                     unlessStale(&EventLeaderboardPopup::onFailed));
}

void EventLeaderboardPopup::EventLeaderboardSuccess(const std::string& reply) {
    const auto onBoard = [this, opening = opening_](auto& board, const std::string& text) {
        // Another board may have been opened while this one was being unpacked.
        if (opening == opening_)
            showBoard(board, text);
    };
    Trevanto::openReplyAside<EventLeaderBoardData>(reply, {this, onBoard});
}

void EventLeaderboardPopup::showBoard(std::optional<EventLeaderBoardData>& board,
                                      const std::string& reply) {
    if (!board)
        return onFailed(reply);
    waiting->setActive(false);
    std::swap(entries_, board->leaderboard); // The old go with the reply, aside.
    emptyNote->setActive(entries_.empty());
    showPlaces(places, entries_);
    // The sizes are unsigned, hence the min: 25 entries and 3 places leave 22 rows, while 2
    // entries leave 0 instead of wrapping round.
    const size_t listed = entries_.size() - std::min(places.size(), entries_.size());
    showRows<EventLeadUserData>(
        *leaderboardContent, leaderboardPrefab->object(), listed,
        [this](EventLeadUserData& row, size_t index) { fillRow(row, index); },
        [](EventLeadUserData& row) {
            Tween::scaleX(&row, row, 1, Random::range(kQuickestRow, kSlowestRow))
                .from(kRowStartWidth)
                .ease(Ease::OutBack);
        });

    // entries_ includes the podium, so a player who stands there gets no tab either. A rank of 0
    // means no standing and hides it too.
    const bool isListed = std::ranges::any_of(entries_, &Leaderboard::isPlayer);
    myUserTab->object().setActive(board->users_rank.rank > 0 && !isListed);
    myUserTab->show(board->users_rank);
}

void EventLeaderboardPopup::onFailed(const std::string& reply) {
    Log::warning("The contest's leaderboard did not arrive");
    waiting->setActive(false);
    Trevanto::showFailure(reply);
}

void EventLeaderboardPopup::fillRow(EventLeadUserData& row, size_t index) const {
    // Rows start below the podium: with 3 places, row 0 shows entries_[3] as rank 4.
    const size_t place = places.size() + index;
    const Leaderboard& entry = entries_[place];
    row.show(entry);
    row.rank->format("{}", place + 1);
    // Other entrants get the prefab's sprite set explicitly, as the row may have been the player's
    // before.
    row.object().get<Image>()->sprite =
        entry.isPlayer() ? myuserBoxSprite : leaderboardPrefab->object().get<Image>()->sprite;
}
