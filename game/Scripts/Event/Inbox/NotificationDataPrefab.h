#pragma once

#include "game/Prelude.h"
#include "game/Scripts/Event/Inbox/NotificationData.h"

/// One card of the inbox. A long message is cut short until the player asks for more.
class NotificationDataPrefab final : public Component {
public:
    Ref<Image> msgBgImage;
    Ref<Text> MsgText, DateText;
    Ref<Object> readMoreBtn, readLessBtn, unreadMark;
    /// Each holds the card's background, and then that of the two buttons.
    std::vector<Asset<Sprite>> readSprites, unreadSprites;
    int maxWords = 10;

    /// The entry must hold a message.
    void SetData(const NotificationData& entry);

    void Btn_OnClick();
    void ReadMoreBtn_Click();
    void ReadLessBtn_Click();

private:
    const NotificationId& message() const { return data.notification_id.front(); }
    void showReadState();
    void TrimData();
    void showText(std::string_view text);

    NotificationData data;
};
