/*
 * Fills one inbox card and keeps its read state and its short or full text in step. SetData copies
 * the entry and draws it from that copy. The first click, or a first press on read more, marks the
 * copy as read, tells the server and passes the id to NotificationScreen.
 */
#include "game/Scripts/Event/Inbox/NotificationDataPrefab.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Event/Inbox/NotificationScreen.h"
#include "game/UISystem/AudioManager.h"

#include <fmt/ranges.h>

using Trevanto::api;

COMPONENT(NotificationDataPrefab, Component) {
    REQUIRED(msgBgImage, MsgText, DateText, readMoreBtn, readLessBtn, unreadMark, readSprites,
             unreadSprites);
    FIELDS(maxWords);
    HANDLERS(Btn_OnClick, ReadMoreBtn_Click, ReadLessBtn_Click);
}

void NotificationDataPrefab::SetData(const NotificationData& entry) {
    data = entry;
    showReadState();
    // The offset is added before formatting, so the date can move too: 22:30 with an offset of two
    // hours reads 00:30 on the next day.
    const DateTime localTime = message().sentAt + world().clock().utcOffset();
    DateText->setText(engine::formatTime(localTime, "dd MMMM, yyyy hh:mm tt"));
    TrimData();
}

void NotificationDataPrefab::showReadState() {
    const auto& sprites = data.is_viewed ? readSprites : unreadSprites;
    // Both sprite lists need two entries, as at() throws on a shorter one.
    msgBgImage->sprite = sprites.at(0);
    readMoreBtn->getBelow<Image>()->sprite = sprites.at(1);
    readLessBtn->getBelow<Image>()->sprite = sprites.at(1);
    unreadMark->setActive(!data.is_viewed);
}

// Runs of spaces give empty words, which count.
void NotificationDataPrefab::TrimData() {
    auto msgWords = engine::split(engine::trim(message().message), ' ');
    // With the limit at 10, ten words are shown whole, while eleven become the first ten and three
    // dots.
    const bool isLong = std::ssize(msgWords) > maxWords;
    readMoreBtn->setActive(isLong);
    readLessBtn->setActive(false);
    if (!isLong)
        return showText(message().message);
    msgWords.resize(size_t(maxWords));
    showText(fmt::format("{}...", fmt::join(msgWords, " ")));
}

void NotificationDataPrefab::showText(std::string_view text) {
    MsgText->setText(text);
    // Callers switch the buttons before they set the text, so this one rebuild covers both
    // changes.
    engine::rebuildLayout(object());
}

void NotificationDataPrefab::Btn_OnClick() {
    // Tests and sets the flag in one step, so later clicks send nothing.
    if (std::exchange(data.is_viewed, true))
        return;
    api().NotificationRead({message()._id}, api().logOnly("Success:"), api().logOnly("Failed:"));
    showReadState();
    NotificationScreen::instance->markRead(message()._id);
}

void NotificationDataPrefab::ReadMoreBtn_Click() {
    AudioManager::Instance()->ButtonClick();
    // Expanding a message counts as reading it.
    Btn_OnClick();
    readMoreBtn->setActive(false);
    readLessBtn->setActive(true);
    showText(message().message);
}

void NotificationDataPrefab::ReadLessBtn_Click() {
    AudioManager::Instance()->ButtonClick();
    TrimData();
}
