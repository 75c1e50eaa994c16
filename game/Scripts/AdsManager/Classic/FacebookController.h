#pragma once

#include "game/Prelude.h"

/// The classic pages' social network. No network stands behind it, so nobody is ever logged in and
/// no scores arrive. It is kept across scenes.
class FacebookController final : public Component {
public:
    Ref<Object> panelGetInfo; ///< The friends' board, once there is one.
    bool isPostDone = false, isGetDone = false;
    bool getEnemy = true;
    bool checkScore = true;

    static FacebookController& shared();

    void onCreate() override;

    void FBlogin() {}
    void GetScores() {}
    void PostScore(bool check) { checkScore = check; }
    /// Drops the board and what was asked for it.
    void forgetBoard();

    static std::string GetPictureURL(std::string_view id, std::optional<int> width = {},
                                     std::optional<int> height = {},
                                     std::optional<std::string> type = {});
};
