// Classes that only give content a name for an object: they add nothing to their bases.

#include "engine/content/Register.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/Screen.h"

namespace {

class Gamplay_Screen : public UISystem::Screen {};
class LoadingDataScreen : public UISystem::Screen {};
class ComingSoonPopUp : public UISystem::Popup {};
class QuitePopUp : public UISystem::Popup {};
class NoInternetPopUp2 : public Component {};

} // namespace

COMPONENT(Gamplay_Screen, UISystem::Screen) {}
COMPONENT(LoadingDataScreen, UISystem::Screen) {}
COMPONENT(ComingSoonPopUp, UISystem::Popup) {}
COMPONENT(QuitePopUp, UISystem::Popup) {}
COMPONENT(NoInternetPopUp2, Component) {}
