#include "engine/ui/Text.h"
#include "game/Scripts/MultiPlayer/Race/MultiplayerGameManager.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "tools/driver/Command.h"

using engine::Json;

namespace {

const StateMember connectedMember("connected", [] { return Json(SocketController::isConnected); });

const StateMember opponentMember("opponentHasScored", [] {
    const Ref<MultiplayerGameManager> hud = MultiplayerGameManager::instance;
    return Json(hud && hud->OppoScore->text != "0");
});

} // namespace
