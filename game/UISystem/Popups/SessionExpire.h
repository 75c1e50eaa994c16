#pragma once

#include "game/UISystem/Popup.h"

/// Says that the server no longer accepts the sign-in, and leads back to it.
class SessionExpire : public UISystem::Popup {
public:
    static inline Ref<SessionExpire> instance;

    void onCreate() override;

    void Ok_BU();
    /// The way out of the run scene, which has no sign-in screen.
    void LoadMainScene();
};
