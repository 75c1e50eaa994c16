#pragma once

#include "game/Scripts/Event/Inbox/NotificationData.h"
#include "game/UISystem/Screen.h"

/// The messages that the server keeps for the player. The hub fetches them at each of its shows,
/// and this page drives the hub's bell.
class NotificationScreen final : public UISystem::Screen {
public:
    static inline Ref<NotificationScreen> instance;

    std::vector<Ref<Button>> btnList; ///< These get the click sound.
    Ref<Object> NotificationData_Prefab, Notification_Container, emptyNotificationPanel;
    Ref<Canvas> loadingCanvas;
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;

    // On the hub
    Ref<Text> TotalUnrealNotificationHome_txt;
    Ref<Object> NotificationBellCountBg, bellIcon;
    Ref<AnimationPlayer> animator;

    int UnreadCount = 0;

    void onCreate() override;
    void Show() override;
    void Hide() override;

    void UpdateNotification();
    /// Counts the message as read, in its entry and on the bell.
    void markRead(const std::string& notificationId);
    void ManageUnreadCount();
    void Mark_All_Notification();

private:
    void NotificationSuccess(const std::string& reply);
    void showEntries(std::vector<NotificationData>& entries);
    void NotificationFailed(const std::string& reply);
    void endFetch(bool isEmpty);
    void clear();
    void restBell();

    bool FetchingData = false;
    bool hasFailed_ = false; ///< The last list did not arrive, so a show asks again.
    std::vector<NotificationData> entries_;
};
