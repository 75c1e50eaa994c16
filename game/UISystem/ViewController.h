#pragma once

#include "game/UISystem/PageNames.h"

namespace UISystem {

class Popup;
class Screen;

/// The navigator of one scene: one current screen, any number of popups, and no history. It
/// registers every page of the scene that has an id. An id that the scene lacks throws.
class ViewController : public Component {
public:
    struct ScreenView {
        Ref<Screen> screen;
        ScreenName screenName = ScreenName::None;
    };
    struct PopupView {
        Ref<Popup> popup;
        PopupName popupName = PopupName::None;
    };

    static inline Ref<ViewController> Instance;

    ScreenName initScreen = ScreenName::None;

    std::vector<ScreenView> screens; ///< In the scene's order; the first of an id counts.
    std::vector<PopupView> popups;
    Ref<Screen> currentView;
    ScreenName currentScreenName = ScreenName::None;

    void onCreate() override;
    void onStart() override;

    /// Leaves the popups as they are. The current screen is shown again without being hidden.
    void ChangeScreen(ScreenName screen);
    /// Leaves no screen current, as in the run.
    void HideScreen();
    void ShowPopup(PopupName popupName);
    void HidePopup(PopupName popupName);
    void HideAllPopups();
    bool isShown(PopupName popupName) const;

    /// The T on that screen's object, if it has one.
    template <class T>
    Ref<T> GetScreen(ScreenName sName) const {
        return objectOf(sName).get<T>();
    }

private:
    Screen& screenNamed(ScreenName name) const;
    Popup& popupNamed(PopupName name) const;
    Object& objectOf(ScreenName name) const;
};

/// The present scene's navigator.
inline ViewController& navigator() {
    return *ViewController::Instance;
}

} // namespace UISystem

using UISystem::navigator, UISystem::ViewController;
