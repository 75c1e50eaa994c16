#pragma once

#include "game/UISystem/Screen.h"

/// The hub, where every sign-in leads.
class HomeScreen final : public UISystem::Screen {
public:
    static inline Ref<HomeScreen> Instance;

    void onCreate() override;

    /// Asks the server for the list of environments.
    void SetEnvinHome();
};
