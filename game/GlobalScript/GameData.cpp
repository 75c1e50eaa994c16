/*
 * Keeps the sign-in token under one preference key; a write is committed in the same call that
 * makes it.
 */
#include "game/GlobalScript/GameData.h"

#include "engine/storage/Storage.h"

namespace GameData {
namespace {
constexpr std::string_view kTokenKey = "Token";
}

std::string Token() {
    return engine::preferences().getString(kTokenKey);
}

void SetToken(std::string_view token) {
    engine::preferences().setString(kTokenKey, token);
    engine::preferences().commit();
}

} // namespace GameData
