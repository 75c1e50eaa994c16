/*
 * Lists the server's announcements with their texts, pictures and countdowns. Show sends a request
 * each time; a good reply replaces announcements_, from which fillRow reads by index, and a failed
 * one leaves the earlier list on the page. The announcements are kept as JSON, and their fields
 * are read only when a row is filled.
 */
#include "game/Scripts/Event/News/WhatsNewScreen.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/Scripts/Event/News/WhatsNewPrefab.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/Utilities/Rows.h"

using engine::Json;

COMPONENT(WhatsNewScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, WhatsNewPrefab, WhatsNewContainer, emptyPanel, waiting,
             SkinCharacter_Img, Event_Img, Envrionment_Img);
    HANDLERS(Back_Btnclick);
}

void WhatsNewScreen::Show() {
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    emptyPanel->setActive(false);
    // Shown only if no earlier fetch has left announcements to look at; otherwise the old rows
    // stay until the reply.
    waiting->setActive(announcements_.size() == 0);
    Trevanto::api().WhatsNewApi({this, &WhatsNewScreen::WhatsNewApiSuccess},
                                {this, &WhatsNewScreen::WhatsNewApiFailed});
}

// This reply alone is plain JSON.
void WhatsNewScreen::WhatsNewApiSuccess(const std::string& msg) {
    Json announcements = Json::parseOrNull(msg)["data"];
    // A reply without an array under "data" counts as failed, whereas an empty array is a good
    // reply and turns the empty panel on.
    if (!announcements.isArray())
        return WhatsNewApiFailed(msg);
    Log::info("whatsnewSuccess");
    waiting->setActive(false);
    emptyPanel->setActive(announcements.size() == 0);
    clearRows(*WhatsNewContainer);
    announcements_ = std::move(announcements);
    // The leading colons name the row's class, since WhatsNewPrefab alone is this screen's member
    // that holds the prefab.
    showRows<::WhatsNewPrefab>(
        *WhatsNewContainer, WhatsNewPrefab, announcements_.size(),
        [this](::WhatsNewPrefab& row, size_t index) { fillRow(row, index); });
}

void WhatsNewScreen::fillRow(::WhatsNewPrefab& row, size_t index) const {
    const Json& announcement = announcements_[index];
    row.Title_Txt->setText(announcement["title"].asText());
    row.Description_Txt->setText(announcement["description"].asText());
    row.StartTimerAvailble(announcement["start_time"].asText());
    const Asset<Sprite> picture = pictureOf(announcement["type"].asText());
    // An unknown type gets the prefab's own picture. Leaving the sprite alone would not do, since
    // a reused row may still carry another announcement's.
    row.Image->sprite =
        picture ? picture : WhatsNewPrefab->getBelow<::WhatsNewPrefab>()->Image->sprite;
}

// A lost list says nothing of whether there is news.
void WhatsNewScreen::WhatsNewApiFailed(const std::string& reply) {
    Log::info("whatsnewFailed");
    waiting->setActive(false);
    Trevanto::showFailure(reply);
}

Asset<Sprite> WhatsNewScreen::pictureOf(std::string_view type) const {
    return type == "event"               ? Event_Img
           : type == "skin or character" ? SkinCharacter_Img
           : type == "environment"       ? Envrionment_Img
                                         : Asset<Sprite>();
}
