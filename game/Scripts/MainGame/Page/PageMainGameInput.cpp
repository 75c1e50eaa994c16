#include "engine/scene/Input.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

void PageMainGame::InputButtonDown() {}
void PageMainGame::InputButtonStay() {}
void PageMainGame::ButtonBlasterClick() {}
