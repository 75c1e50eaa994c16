/*
 * Reports the connection and two signs of the other player in a match. Both signs are false, not
 * errors, while the object they look at does not exist.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "tools/driver/Command.h"

using engine::Json;

namespace {

const StateMember connectedMember("connected", [] { return Json(SocketController::isConnected); });

// Goes by the text shown: whatever differs from "0" counts as a score, even an empty text.
const StateMember opponentMember("opponentHasScored", [] {
    const Ref<MultiplayerGameManager> hud = MultiplayerGameManager::instance;
    return Json(hud && hud->OppoScore->text != "0");
});

/// Whether the room match's view panel shows a picture of the other player's run.
const StateMember opponentViewMember("seesOpponent", [] {
    const Ref<engine::Object> panel = Modules::panelViewEnemy;
    if (!panel || !panel->isActiveInScene())
        return Json(false);
    // The panel alone is not enough: its picture must be enabled and have a sprite.
    const Ref<engine::Image> picture = panel->find("imageCheck")->get<engine::Image>();
    return Json(picture->isEnabled() && bool(picture->sprite));
});

} // namespace
