/*
 * Registers the row's three texts as required; GameHistory fills them in.
 */
#include "game/Scripts/Event/Leaderboards/GeneralGameHistoryData.h"

#include "engine/content/Register.h"
#include "engine/ui/Text.h"

COMPONENT(GeneralGameHistoryData, Component) {
    REQUIRED(Index_txt, Environment_txt, Score_txt);
}
