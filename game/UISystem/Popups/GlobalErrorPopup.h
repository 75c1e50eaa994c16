#pragma once

#include "game/UISystem/Popup.h"

/// Shows a failure from any part of the game. Both scenes have one.
class GlobalErrorPopup : public UISystem::Popup {
public:
    static inline std::string ErrorMsg;
    static inline std::string TitleMsg = "Error"; ///< Not shown: the title is always the same.

    Ref<Text> ErrorTxt;
    Ref<Text> title;

    /// Shows the popup with this message, or replaces the message on show.
    static void Raise(std::string message);
    /// The same, for a raiser that names its title.
    static void Raise(std::string message, std::string title);

    void Show() override;

    void ClosePopup();
    void ClosePopupInGameScene();
};
