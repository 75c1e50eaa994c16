#pragma once

#include "game/UISystem/Screen.h"

/// The server's announcements, fetched at every show.
class WhatsNewScreen final : public UISystem::Screen {
public:
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;
    Ref<Object> WhatsNewPrefab, WhatsNewContainer, emptyPanel, waiting;
    Asset<Sprite> SkinCharacter_Img, Event_Img, Envrionment_Img;

    void Show() override;
    void Back_Btnclick() { navigator().ChangeScreen(ScreenName::HomeScreenScreen); }

private:
    void WhatsNewApiSuccess(const std::string& msg);
    void WhatsNewApiFailed(const std::string& msg);
    /// Empty for an unknown type.
    Asset<Sprite> pictureOf(std::string_view type) const;
};
