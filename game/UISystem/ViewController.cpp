/*
 * Keeps the registry of a scene's pages and switches between them. Creation collects the pages,
 * start disables them all and then shows the initial screen, and later calls look pages up by id.
 * Screens replace one another through currentView, while popups are shown and hidden independently
 * of it.
 */
#include "game/UISystem/ViewController.h"

#include "engine/content/Register.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/Screen.h"
#include "platform/ScreenSleep.h"

#include <algorithm>

namespace UISystem {

COMPONENT(ViewController, Component) {
    FIELDS(initScreen);
    HANDLERS(ChangeScreen, ShowPopup, HidePopup, HideAllPopups);
}

void ViewController::onCreate() {
    Instance = this;
    // Pages with the id None are left out, so they are neither disabled at start nor reachable by
    // name.
    for (const Ref<Screen>& screen : world().root().getAllBelow<Screen>())
        if (screen->id != ScreenName::None)
            screens.push_back({screen, screen->id});
    for (const Ref<Popup>& popup : world().root().getAllBelow<Popup>())
        if (popup->id != PopupName::None)
            popups.push_back({popup, popup->id});
}

void ViewController::onStart() {
    service<platform::ScreenSleep>().setAllowed(false);
    for (const ScreenView& view : screens)
        view.screen->Disable();
    for (const PopupView& view : popups)
        view.popup->Disable();
    if (initScreen != ScreenName::None)
        ChangeScreen(initScreen);
}

void ViewController::ChangeScreen(ScreenName screen) {
    // The lookup comes first because it throws for an unknown id, which leaves the current screen
    // showing and the state unchanged.
    const Ref<Screen> next = screenNamed(screen);
    if (currentView && currentView != next)
        currentView->Hide();
    // Both fields are set before Show, so code that it runs already sees the new screen as
    // current.
    currentScreenName = screen;
    currentView = next;
    next->Show();
}

void ViewController::HideScreen() {
    currentScreenName = ScreenName::None;
    // The exchange empties currentView before Hide runs, and makes a second call do nothing.
    if (const Ref<Screen> shown = std::exchange(currentView, {}))
        shown->Hide();
}

void ViewController::ShowPopup(PopupName popupName) {
    popupNamed(popupName).Show();
}

void ViewController::HidePopup(PopupName popupName) {
    popupNamed(popupName).Hide();
}

void ViewController::HideAllPopups() {
    for (const PopupView& view : popups)
        view.popup->Hide();
}

bool ViewController::isShown(PopupName popupName) const {
    return popupNamed(popupName).isActive;
}

Screen& ViewController::screenNamed(ScreenName name) const {
    // Finds the first match, so a later screen with the same id is disabled at start but never
    // shown from here.
    const auto found = std::ranges::find(screens, name, &ScreenView::screenName);
    if (found == screens.end())
        throw engine::Error("this scene has no screen {}", nameOf(name));
    return *found->screen;
}

Popup& ViewController::popupNamed(PopupName name) const {
    const auto found = std::ranges::find(popups, name, &PopupView::popupName);
    if (found == popups.end())
        throw engine::Error("this scene has no popup {}", nameOf(name));
    return *found->popup;
}

Object& ViewController::objectOf(ScreenName name) const {
    return screenNamed(name).object();
}

} // namespace UISystem
