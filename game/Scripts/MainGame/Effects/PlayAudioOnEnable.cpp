/*
 * Plays Modules::audioBonusText whenever the component is enabled, and keeps no state.
 */
#include "game/Scripts/MainGame/Effects/PlayAudioOnEnable.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Sounds.h"

COMPONENT(PlayAudioOnEnable, Component) {}

void PlayAudioOnEnable::onEnable() {
    Modules::PlayAudioClipFree(Modules::audioBonusText);
}
