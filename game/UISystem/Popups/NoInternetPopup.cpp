/*
 * Registers the component; its one action is in the header.
 */
#include "game/UISystem/Popups/NoInternetPopup.h"

#include "engine/content/Register.h"

COMPONENT(NoInternetPopup, Component) {}
