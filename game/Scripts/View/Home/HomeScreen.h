#pragma once

#include "game/UISystem/Screen.h"

/// The hub, where every sign-in leads.
class HomeScreen final : public UISystem::Screen {
public:
    static inline Ref<HomeScreen> Instance;

    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;

    void onCreate() override;
    void Redraw() override;

    /// Asks the server for the list of environments.
    void SetEnvinHome();
};
