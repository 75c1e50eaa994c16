#pragma once

#include "game/GlobalScript/Records/Replies.h"
#include "game/UISystem/Screen.h"

/// The shell's first page, passed at every reload. It checks the version, signs the player in
/// with the stored token, and leads on to the hub, the contests or the login. A step that fails is
/// repeated when the player has closed its popup.
class spashScreen final : public UISystem::Screen {
public:
    Ref<Object> Loading_img;
    Ref<Image> fillImage;
    float maxtime = 0; ///< The seconds that the bar has counted, and its fill.
    Ref<Canvas> forceUpdateCanvas, liteUpdateCanvas;
    Ref<Object> mp_waitingscreen;
    Ref<Text> mp_waitingText;

    bool dayCount = false; ///< This start should offer the daily reward; the hub clears it.

    void Show() override;
    void Hide() override;

private:
    using Step = void (spashScreen::*)();

    void showMatchWait();
    void checkVersion();
    void OnUpdatesuccess(const std::string& reply);
    void signInOrAsk();
    Routine waitForPushToken();
    void autoLogin();
    void AutoLoginApiSuccess(const std::string& reply);

    Callback<const std::string&> repeatOnFailure(Step step);
    Routine repeatAfterPopup(Step step);
    Routine leadOn(ScreenName screen);
    Routine fillBar();
    Routine turnSpinner();

    bool loading = true;
};
