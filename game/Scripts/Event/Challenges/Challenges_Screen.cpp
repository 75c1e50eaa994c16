/*
 * Loads the player's achievements or missions page by page into one list, and refreshes the wallet
 * and the list after a claim. Opening the screen or switching tabs starts a new list: its number
 * goes up, paging returns to page 1 and the old rows go. A page's reply is checked against that
 * number twice, then its entries are appended to challenges_, from which rows are filled by index.
 * Scrolling to the bottom asks for the next page, held back by a timed guard. Separately, a count
 * of unclaimed challenges is fetched for the home screen's badge.
 */
#include "game/Scripts/Event/Challenges/Challenges_Screen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Challenges/ChallangesItem.h"
#include "game/Scripts/Event/Challenges/Challenge.h"
#include "game/Scripts/Event/Challenges/CloudSpawnManger.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

namespace Trevanto::Screen {

struct ChallengePage {
    std::vector<Challenge> achievementList, missionList;
    int totalPages = 0;
};
// NOLINTNEXTLINE(misc-use-internal-linkage): the page's header names the type.
RECORD(ChallengePage, achievementList, missionList, totalPages)

namespace {

constexpr int kPageLength = 10;
constexpr float kPageGuardSeconds = 2;
// The first cloud needs 0.5 s to grow and 1 s to fly, so the wallet is asked for at about the time
// it lands.
constexpr float kRefreshDelay = 1.5f;

} // namespace

COMPONENT(Challenges_Screen, UISystem::Screen) {
    REQUIRED(AchievmentButton, MissionsButton, achievementsHighlight, missionsHighlight,
             ChallengesDataPrefab, Content, DataNotFoundText, scrollRect, Overlay, LoadingCanvas);
    REQUIRED(CurrencyRectTransform, KeyRectTransform, BlaserTransform, ShieldRectTransform,
             cloudLayer, AvailableSprite, NotAvailableSprite, Shield_Txt, Keys_Txt, Coin_Txt);
    FIELDS(bottomThreshold);
    HANDLERS(FetchAchievmentData, FetchMissionData, OnScrollValueChanged, BackToHome);
}

void Challenges_Screen::onCreate() {
    Instance2 = this;
    Screen::onCreate();
}

void Challenges_Screen::Show() {
    Screen::Show();
    ToggleOverLay(false);
    GetChallangesData();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
}

void Challenges_Screen::BackToHome() {
    AudioManager::Instance()->ButtonClick();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
}

void Challenges_Screen::ToggleOverLay(bool active) {
    Overlay->object().setActive(active);
}

void Challenges_Screen::switchTab(bool toMissions) {
    Log::info(
        "<size=16> <color=yellow> Fetching the MissionsData Successfully... </color> </size>");
    _isMissions = toMissions;
    GetChallangesData();
}

void Challenges_Screen::GetChallangesData() {
    AchievmentButton->interactable = _isMissions;
    MissionsButton->interactable = !_isMissions;
    achievementsHighlight->setActive(!_isMissions);
    missionsHighlight->setActive(_isMissions);
    // Replies still under way carry the former number and are dropped from here on.
    ++listNumber_;
    page = 1;
    totalPages = 0;
    // A guard left from the former list would hold back page 2 of this one for up to two seconds.
    stop(pageGuard_);
    LoadingCanvas->setEnabled(true);
    DataNotFoundText->setActive(false);
    requestPage();
    // Rows are filled from challenges_ by index, so they go before the entries do.
    clearRows(*Content);
    challenges_.clear();
}

void Challenges_Screen::requestPage() {
    const auto ifCurrent = [this](void (Challenges_Screen::*handler)(const std::string&)) {
        // The number is taken when the request is made. If list 4 is still loading when the tab
        // changes, listNumber_ becomes 5 and the reply for list 4, good or bad, does nothing.
        return OnReply(this, [this, handler, number = listNumber_](const std::string& reply) {
            if (number == listNumber_)
                (this->*handler)(reply);
        });
    };
    const auto fetch =
        _isMissions ? &APIManager::FetchMissionData : &APIManager::FetchAchievementData;
    (api().*fetch)(engine::Json::object({{"page", page}, {"limit", kPageLength}}).dump(),
                   ifCurrent(&Challenges_Screen::OnChallengesDataSuccess),
                   ifCurrent(&Challenges_Screen::OnChallengesDataFailed));
}

void Challenges_Screen::OnScrollValueChanged() {
    // Until the first reply totalPages is 0, so scrolling asks for nothing. With 3 pages, pages 2
    // and 3 are asked for, and then page < totalPages ends it.
    if (page < totalPages && !isPending(pageGuard_) && scrollRect->position().y <= bottomThreshold)
        pageGuard_ = start(LoadMoreLeaderboard());
}

Routine Challenges_Screen::LoadMoreLeaderboard() {
    Log::info("<size=16><color=aqua> Total Pages :  </color></size>{}", totalPages);
    ++page;
    requestPage();
    // The request is already out; staying pending is what makes this routine the guard.
    co_await waitSeconds(kPageGuardSeconds);
}

void Challenges_Screen::OnChallengesDataSuccess(const std::string& reply) {
    const auto onPage = [this, number = listNumber_](auto& payload, const std::string& text) {
        // The list can change again between the arrival of the reply and the end of its unpacking,
        // so the number is compared a second time.
        if (number == listNumber_)
            showPage(payload, text);
    };
    openReplyAside<ChallengePage>(reply, {this, onPage});
}

void Challenges_Screen::showPage(std::optional<ChallengePage>& payload, const std::string& reply) {
    if (!payload)
        return OnChallengesDataFailed(reply);
    LoadingCanvas->setEnabled(false);
    totalPages = payload->totalPages;
    DataNotFoundText->setActive(totalPages <= 0);
    if (totalPages <= 0)
        return;
    // The matching number also means that _isMissions is still the tab that was asked for, since a
    // switch raises it.
    std::ranges::move(_isMissions ? payload->missionList : payload->achievementList,
                      std::back_inserter(challenges_));
    engine::RecyclingList& list = engine::RecyclingList::on(*Content);
    // grow() is given the whole length, not the increase: 10 entries and then 4 more make it 14.
    // Entries are only appended, so the indexes of existing rows stay valid.
    if (list.count() > 0)
        list.grow(challenges_.size());
    else
        showRows<ChallangesItem>(
            *Content, ChallengesDataPrefab, challenges_.size(),
            [this](ChallangesItem& row, size_t index) { fillRow(row, index); },
            [](ChallangesItem&) {}); // A row pops in as it is enabled.
    engine::rebuildLayout(*Content);
}

// A page that did not arrive says nothing of whether there are challenges. A further one is asked
// for again at the next scroll.
void Challenges_Screen::OnChallengesDataFailed(const std::string& reply) {
    Log::info("<size=16><color=yellow> Achievement Data Failed to Load </color></size>");
    // If page 3 fails, page returns to 2, so that page < totalPages holds again. Page 1 is not
    // taken below 1.
    if (page > 1)
        --page;
    LoadingCanvas->setEnabled(false);
    showFailure(reply);
}

void Challenges_Screen::fillRow(ChallangesItem& row, size_t index) {
    const Challenge& challenge = challenges_[index];
    row.IsMission = _isMissions;
    row.CloudSpawnParent = cloudLayer;
    row.TargetRectTransform = GetTargetRectransform(challenge.reward().type);
    row.RewardContainer->sprite = challenge.is_available ? AvailableSprite : NotAvailableSprite;
    row.show(challenge);
}

Ref<Object> Challenges_Screen::GetTargetRectransform(std::string_view type) const {
    // The order follows CloudType: key, coin, shield, blaster. The type "coin" has index 1 and
    // gives CurrencyRectTransform. A new type needs its place both here and in the array in
    // cloudTemplate().
    const std::array targets{KeyRectTransform, CurrencyRectTransform, ShieldRectTransform,
                             BlaserTransform};
    if (const auto kind = engine::enumNamed<Animations::CloudType>(type))
        return targets[size_t(*kind)];
    Log::warning("This type of reward has no counter");
    return {};
}

Routine Challenges_Screen::loadAchievement() {
    co_await waitSeconds(kRefreshDelay);
    const auto onFailed = [this](const std::string& reply) {
        // The claim raised the overlay, and without this a failed refresh would leave the screen
        // blocked.
        ToggleOverLay(false);
        showFailure(reply);
    };
    refreshWallet({this, [this](const auto&) { AutoLoginApiDataSet(); }}, {this, onFailed});
}

void Challenges_Screen::AutoLoginApiDataSet() {
    if (isActive) // An accepted invitation may have led elsewhere meanwhile.
        navigator().ChangeScreen(ScreenName::Challenges_Screen);
    ToggleOverLay(false);
}

void Challenges_Screen::FindUnclaimedChallengesCount() {
    api().GetUnclaimedChallengesCount({this, &Challenges_Screen::OnChallengesCountSuccess},
                                      api().logOnly("GetUnclaimedChallengesCount failed"));
}

void Challenges_Screen::OnChallengesCountSuccess(const std::string& reply) {
    const int count = openPayload(reply).value_or(engine::Json())["total_available"].asInt();
    if (count <= 0)
        return;
    Object& badge = *HomeScreen::Instance->challengesAlertIcon;
    badge.getBelow<Text>()->format("{}", count);
    badge.setActive(true);
}

} // namespace Trevanto::Screen
