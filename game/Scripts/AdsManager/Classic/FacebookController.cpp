/*
 * Keeps one controller alive across scenes, reached through Modules::facebookController, and
 * builds picture paths.
 */
#include "game/Scripts/AdsManager/Classic/FacebookController.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Classic.h"

COMPONENT(FacebookController, Component) {}

FacebookController& FacebookController::shared() {
    return *Modules::facebookController->get<FacebookController>();
}

void FacebookController::onCreate() {
    // The first controller stays registered, and a later one destroys its own object.
    if (Modules::facebookController)
        return object().destroy();
    Modules::facebookController = object();
    object().keepAcrossScenes();
}

void FacebookController::forgetBoard() {
    isPostDone = isGetDone = getEnemy = false;
    if (panelGetInfo)
        panelGetInfo->destroy();
}

std::string FacebookController::GetPictureURL(std::string_view id, std::optional<int> width,
                                              std::optional<int> height,
                                              std::optional<std::string> type) {
    std::string query;
    if (width)
        query += fmt::format("&width={}", *width);
    if (height)
        query += fmt::format("&height={}", *height);
    if (type)
        query += "&type=" + *type;
    // Each part starts with "&", so "?g" opens the query: id "me" with width 100 gives
    // "/me/picture?g&width=100", and no options give "/me/picture".
    return fmt::format("/{}/picture{}{}", id, query.empty() ? "" : "?g", query);
}
