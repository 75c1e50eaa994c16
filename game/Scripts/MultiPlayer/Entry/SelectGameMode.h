#pragma once

#include "game/Scripts/Generals/Match.h"
#include "game/UISystem/Popup.h"

/// Asks for a quick match or a friendly one.
class SelectGameMode final : public UISystem::Popup {
public:
    /// Of the current request. The run scene still reads it; each new shell begins with Public.
    static inline GameMode gameMode = GameMode::Public;

    void onCreate() override;

    void QuickMatch() { choose(GameMode::Public); }
    void FriendlyMatch() { choose(GameMode::Private); }
    void CloseSelectMode();
    void ClosePopup();

private:
    void choose(GameMode mode);
};
