/*
 * Registers the parts of a card; audioManager is left out because onCreate fills it.
 */
#include "game/Scripts/View/Widgets/EnvironmentDetails.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

COMPONENT(EnvironmentDetails, Component) {
    FIELDS(watchAdBtn, playBtn, unlockImg, watchAdPanel);
}
