/*
 * Lists contests under three tabs and launches runs of them. A tab lights its mark, raises the
 * loading canvas and requests its list; the reply goes to that tab's handler, which builds the
 * cards through showList, and RefreshContent then reveals them and lowers the canvas. A reply that
 * fails or cannot be read ends in EventFailed, which lowers the canvas as well. Cards come back to
 * the screen through the static instance, mainly to start a run, whose details are left in Modules
 * for the launch.
 */
#include "game/Scripts/Event/Contests/EventScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Event/Contests/EventLeaderboardPopup.h"
#include "game/Scripts/Event/Contests/JoinedEventPrefab.h"
#include "game/Scripts/Event/Contests/LiveTag.h"
#include "game/Scripts/Event/Contests/NotJoinedEventPrefeb.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"
#include "game/UISystem/Widgets/Dialog.h"
#include "platform/Browser.h"
#include "platform/Settings.h"

using Trevanto::EventType, Trevanto::openReply;

namespace {

constexpr float kRevealDelay = 0.1f;
constexpr const char* kGuidePath = "/trevanto-contest-guide-enter-play-and-win-amazing-prizes/";

constexpr std::string_view kNoneActive = "Event_Screen/hold your horses! new event is yet to start";
constexpr std::string_view kNoneUpcoming = "Event_Screen/no new events available";
constexpr std::string_view kNoneFinished =
    "Event_Screen/hold tight! r nthis space will be updated once the event ends";

} // namespace

COMPONENT(EventScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, keyIcon, shieldIcon, keyshieldParent,
             activeSelectedImg, upcomingSelectedImg, historySelectedImg, btnList);
    REQUIRED(EventPrefeb, JoinedEventPrefeb, spwanPrefebTransform, emptyEventPanel, emptyEventTxt,
             loadingCanvas, eventLeaderboard, disclaimerPoup);
    HANDLERS(ShowActivePanel, ShowUpcomingPanel, ShowHistoryPanel, ShowDisclosurePopup,
             OnReadMoreDisclosure, Back_BU);
}

void EventScreen::onCreate() {
    Screen::onCreate();
    // Cards and ad callbacks have no reference of their own to the screen and find it here.
    instance = this;
}

void EventScreen::onStart() {
    for (const Ref<Button>& button : btnList)
        button->onClick.listen(this, [] { AudioManager::Instance()->ButtonClick(); });
    // StartGame raises the canvas and leaves it up for the launch, so a cancelled launch has to
    // lower it or it would stay over the cards.
    HomeScreen::OnLaunchCancelled.listen(this, [this] { loadingCanvas->setEnabled(false); });
}

void EventScreen::Show() {
    // Cards of an earlier visit go before the screen appears, so they are not seen while the new
    // list is on its way.
    clearRows(*spwanPrefebTransform);
    Screen::Show();
    DataSet();
    Modules::isMultiPlayer = false; // A launch from here leads to the loading, not the matchmaking.
    ShowActivePanel();
    Modules::isComeFromtheEventResultScreen = false;
}

void EventScreen::DataSet() {
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
}

void EventScreen::ShowActivePanel() {
    openTab(EventType::active, &EventScreen::ActiveEventListSuccess);
}

void EventScreen::ShowUpcomingPanel() {
    openTab(EventType::upcoming, &EventScreen::UpcomingEventListSuccess);
}

void EventScreen::ShowHistoryPanel() {
    openTab(EventType::completed, &EventScreen::HistoryEventListSuccess);
}

// The marks change at once, but the old cards stay under the loading canvas until a list arrives.
// The handler is passed along with the request, because the three lists differ in record type,
// card and empty note.
void EventScreen::openTab(EventType status, ListHandler onList) {
    activeSelectedImg->setActive(status == EventType::active);
    upcomingSelectedImg->setActive(status == EventType::upcoming);
    historySelectedImg->setActive(status == EventType::completed);
    loadingCanvas->setEnabled(true);
    Trevanto::api().EventList({status}, {this, onList}, {this, &EventScreen::EventFailed});
}

// The server lists the contest that belongs on top last.
template <class Contest, class AddCard>
void EventScreen::showList(const std::optional<std::vector<Contest>>& contests,
                           std::string_view emptyKey, AddCard addCard) {
    // A missing list is not an empty one: without a list the present cards stay and the failure
    // path runs, while an empty list clears them and brings up the note.
    if (!contests)
        return EventFailed("");
    clearRows(*spwanPrefebTransform);
    DataSet(); // A bonus that was still flying ends with its card.
    emptyEventTxt->setKey(emptyKey);
    emptyEventPanel->setActive(contests->empty());
    // Walking backwards puts the last contest first: a reply of A, B, C adds the cards C, B, A.
    std::for_each(contests->rbegin(), contests->rend(), addCard);
    start(RefreshContent());
}

void EventScreen::ActiveEventListSuccess(const std::string& reply) {
    const auto contests = openReply<std::vector<ActiveEventData>>(reply);
    // Only a list that could be read switches the tags; after a failure they keep their last
    // state.
    if (contests)
        LiveTag::showAll(!contests->empty());
    showList(contests, kNoneActive, [this](const ActiveEventData& contest) {
        if (contest.user_joined)
            addRow<JoinedEventPrefab>(JoinedEventPrefeb, spwanPrefebTransform).showActive(contest);
        else
            addPlainCard().showActive(contest);
    });
}

void EventScreen::UpcomingEventListSuccess(const std::string& reply) {
    showList(openReply<std::vector<CommonEventData>>(reply), kNoneUpcoming,
             [this](const CommonEventData& contest) { addPlainCard().showUpcoming(contest); });
}

void EventScreen::HistoryEventListSuccess(const std::string& reply) {
    showList(openReply<std::vector<CommonEventData>>(reply), kNoneFinished,
             [this](const CommonEventData& contest) { addPlainCard().showFinished(contest); });
}

NotJoinedEventPrefeb& EventScreen::addPlainCard() {
    return addRow<NotJoinedEventPrefeb>(EventPrefeb, spwanPrefebTransform);
}

// The new cards are active but transparent for a tenth of a second, which gives them time to be
// laid out unseen. The canvas is lowered only once they are visible.
Routine EventScreen::RefreshContent() {
    const Ref<CanvasGroup> cards = spwanPrefebTransform->get<CanvasGroup>();
    cards->alpha = 0;
    co_await waitSeconds(kRevealDelay);
    cards->alpha = 1;
    loadingCanvas->setEnabled(false);
}

void EventScreen::EventFailed(const std::string& reply) {
    Log::warning("The contests did not arrive");
    loadingCanvas->setEnabled(false);
    // The list is also requested from outside this screen, so a failure is shown to the player
    // only while the screen is open.
    if (isActive)
        Trevanto::showFailure(reply);
}

// Modules carries the run's details out of this screen, so they are written before the link is
// requested. The score decides how the run begins: 0 for a fresh one, or an earlier score to build
// on.
void EventScreen::StartGame(const CommonEventData& contest, std::int64_t previousScore) {
    Modules::IsEvent = "1";
    Modules::evntId = contest._id;
    Modules::eventTimer = contest.utc_end_time;
    Modules::previousGameScore = previousScore;
    loadingCanvas->setEnabled(true);
    HomeScreen::Instance->requestLink(
        engine::enumNamed<Environment>(contest.environment).value_or(Environment::Underwater));
}

Ref<NotJoinedEventPrefeb> EventScreen::cardOf(const std::string& contestId) const {
    // Cleared cards can still be found below the parent until they are really destroyed. Skipping
    // the doomed ones avoids returning an old card when the list has just been rebuilt with the
    // same contest.
    for (const auto& card : spwanPrefebTransform->getAllBelow<NotJoinedEventPrefeb>())
        if (card->contest()._id == contestId && !card->object().isDoomed())
            return card;
    return {};
}

// The card has already shown the bonus as paid. Dropping the cards and asking for the list again
// rebuilds them from the server's state, and showList then writes the wallet's own totals over the
// raised ones in the header.
void EventScreen::onBonusFailed(const std::string& reply) {
    Log::warning("The contest's bonus may not have been paid");
    clearRows(*spwanPrefebTransform);
    ShowActivePanel();
    Trevanto::settleClaim(reply);
}

void EventScreen::ShowLeaderboard(const CommonEventData& contest) {
    eventLeaderboard->open(contest);
}

void EventScreen::ShowDisclosurePopup() {
    disclaimerPoup->Open();
}

void EventScreen::OnReadMoreDisclosure() {
    platform::openUrl(settings().web.site + kGuidePath);
}

void EventScreen::Back_BU() {
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}
