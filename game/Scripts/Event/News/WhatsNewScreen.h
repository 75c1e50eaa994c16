#pragma once

#include "engine/core/Json.h"
#include "game/UISystem/Screen.h"

class WhatsNewPrefab;

/// The server's announcements, fetched at every show, in as many rows as fit in view.
class WhatsNewScreen final : public UISystem::Screen {
public:
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<Object> WhatsNewPrefab, WhatsNewContainer, emptyPanel, waiting;
    Asset<Sprite> SkinCharacter_Img, Event_Img, Envrionment_Img;

    void Show() override;
    void Back_Btnclick() { navigator().ChangeScreen(ScreenName::HomeScreenScreen); }

private:
    void WhatsNewApiSuccess(const std::string& msg);
    void WhatsNewApiFailed(const std::string& reply);
    void fillRow(::WhatsNewPrefab& row, size_t index) const;
    /// Empty for an unknown type.
    Asset<Sprite> pictureOf(std::string_view type) const;

    engine::Json announcements_;
};
