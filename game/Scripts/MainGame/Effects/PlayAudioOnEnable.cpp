#include "game/Scripts/MainGame/Effects/PlayAudioOnEnable.h"

@inc Register Sounds

COMPONENT(PlayAudioOnEnable, Component) {}

void PlayAudioOnEnable::onEnable() {
    Modules::PlayAudioClipFree(Modules::audioBonusText);
}
