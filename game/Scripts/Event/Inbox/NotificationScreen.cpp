/*
 * Loads the inbox from the server, lists it, and keeps the hub's bell in step with the number of
 * unread messages. UpdateNotification starts a request; its reply ends either in showEntries,
 * which replaces entries_ and recounts, or in NotificationFailed, which keeps the old cards, and
 * both finish through endFetch. The rows read entries_ by index, so the container is cleared
 * before the entries are replaced or dropped. Changes of the count reach the bell through
 * ManageUnreadCount.
 */
#include "game/Scripts/Event/Inbox/NotificationScreen.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Inbox/NotificationDataPrefab.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/Utilities/ClickSound.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

namespace {

constexpr float kRestingScale = 0.9f;
constexpr Vec2 kRestingPlace{-3.8f, 1};
// The code in a refusal that means an inbox without messages, which is shown as an empty list and
// not as a failure.
constexpr int kNoMessagesCode = 400;

} // namespace

COMPONENT(NotificationScreen, UISystem::Screen) {
    REQUIRED(btnList, NotificationData_Prefab, Notification_Container, emptyNotificationPanel,
             loadingCanvas, Coin_Txt, Keys_Txt, Shield_Txt);
    REQUIRED(TotalUnrealNotificationHome_txt, NotificationBellCountBg, bellIcon, animator);
    HANDLERS(Mark_All_Notification);
}

void NotificationScreen::onCreate() {
    instance = this;
    Screen::onCreate();
    addClickSound(*this, btnList);
    onSignedOut.listen(this, &NotificationScreen::clear);
}

void NotificationScreen::Show() {
    Screen::Show();
    // A request under way will bring its own answer, so only one that has ended in failure is
    // repeated.
    if (hasFailed_ && !FetchingData)
        UpdateNotification();
    // Comes after the retry above, which sets FetchingData, so that the loading canvas shows for
    // it too.
    loadingCanvas->setEnabled(FetchingData);
    Notification_Container->getAbove<ScrollArea>()->scrollToStart();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
}

void NotificationScreen::Hide() {
    Screen::Hide();
    // FetchingData stays as it is, so a request still under way brings the canvas back at the next
    // show.
    loadingCanvas->setEnabled(false);
}

void NotificationScreen::UpdateNotification() {
    FetchingData = true;
    hasFailed_ = false;
    api().NotificationList({this, &NotificationScreen::NotificationSuccess},
                           {this, &NotificationScreen::NotificationFailed});
}

void NotificationScreen::NotificationSuccess(const std::string& reply) {
    // Read only after a refusal, which is short.
    const auto saysNoMessages = [](const std::string& text) {
        const auto envelope = openEnvelope(text);
        return envelope && envelope->code == kNoMessagesCode;
    };
    const auto onEntries = [this, saysNoMessages](auto& entries, const std::string& text) {
        // Without entries the reply was either a refusal or unreadable. Code 400 turns it into an
        // empty list, so that showEntries removes the old cards and shows the empty panel; the
        // rest goes to NotificationFailed.
        if (!entries && saysNoMessages(text))
            entries.emplace();
        if (!entries)
            return NotificationFailed(text);
        showEntries(*entries);
    };
    openReplyAside<std::vector<NotificationData>>(reply, {this, onEntries});
}

void NotificationScreen::showEntries(std::vector<NotificationData>& entries) {
    // Must come first: markRead takes the front of each notification_id, which has to exist. The
    // dropped entries also stay out of the unread count and of the check for an empty inbox.
    std::erase_if(entries, [](const auto& each) { return each.notification_id.empty(); });
    clearRows(*Notification_Container);
    std::swap(entries_, entries); // The old go with the reply, aside.
    // The callback reads the member, since the argument now holds the old list and does not
    // outlive the reply.
    showRows<NotificationDataPrefab>(
        *Notification_Container, NotificationData_Prefab, entries_.size(),
        [this](NotificationDataPrefab& row, size_t index) { row.SetData(entries_[index]); });
    // Counts the entries whose flag is false: true, false, false gives 2.
    UnreadCount = int(std::ranges::count(entries_, false, &NotificationData::is_viewed));
    ManageUnreadCount();
    endFetch(entries_.empty());
}

// A list that did not arrive says nothing of whether the inbox is empty: the cards stay. The hub
// reads the inbox by itself, so only a player who is looking at it is told, at once or when the
// page, opened, asks again.
void NotificationScreen::NotificationFailed(const std::string& reply) {
    Log::info("NotificationFailed:");
    hasFailed_ = true;
    // Hands the panel its present state back, so that a failure changes only the loading canvas.
    endFetch(emptyNotificationPanel->isActive());
    if (isActive)
        showFailure(reply);
}

void NotificationScreen::endFetch(bool isEmpty) {
    FetchingData = false;
    emptyNotificationPanel->setActive(isEmpty);
    loadingCanvas->setEnabled(false);
}

void NotificationScreen::clear() {
    clearRows(*Notification_Container);
    entries_.clear();
    UnreadCount = 0;
    ManageUnreadCount();
}

void NotificationScreen::markRead(const std::string& notificationId) {
    const auto read = std::ranges::find_if(entries_, [&](const NotificationData& entry) {
        return entry.notification_id.front()._id == notificationId;
    });
    // The entry is changed too, as a row filled again from entries_ would otherwise get the old
    // flag.
    if (read != entries_.end())
        read->is_viewed = true;
    --UnreadCount;
    ManageUnreadCount();
}

void NotificationScreen::ManageUnreadCount() {
    NotificationBellCountBg->setActive(UnreadCount > 0);
    TotalUnrealNotificationHome_txt->format("{}", UnreadCount);
    if (UnreadCount > 0)
        animator->play(animator->clip);
    else
        restBell();
}

// Sets the bell's turn, scale and place outright, since the animation can be stopped in the middle
// of a swing.
void NotificationScreen::restBell() {
    animator->stop();
    bellIcon->setLocalRotation(engine::kNoRotation);
    bellIcon->setLocalScale(kRestingScale);
    bellIcon->setAnchoredPosition(kRestingPlace);
}

void NotificationScreen::Mark_All_Notification() {
    const auto onAnswer = [this](const std::string& reply) {
        // An answer can still be a refusal. Only an accepted one fetches the list again, which
        // brings the new flags and the count from the server.
        if (isAccepted(reply))
            UpdateNotification();
    };
    const auto onLost = [](const std::string& reply) {
        Log::info("The inbox was not marked read");
        showFailure(reply); // Else the press would seem to do nothing.
    };
    api().Mark_All_Notification({this, onAnswer}, {this, onLost});
}
