#pragma once

#include "game/Prelude.h"

/// The box that finds a random opponent: it joins any open room, or makes one, waits for a
/// second player, and counts both down to the start. Its rules bind only the requests it made.
class MessageFindOpponent final : public Component {
public:
    Ref<Image> myAvatar, enemyAvatar;
    Ref<Object> iconLoading;
    Ref<Text> numLoading;
    bool randomRoom = false; ///< A random join was asked.
    int countTime = 3;
    bool isClose = false;

    void onFrame() override;

    void CallStart();
    void ButtonCloseBox();
    /// Shows the opponent's avatar, or the default one.
    void RefreshEnemyAvatar();
    void OnRandomJoinFailed();

    /// Whether a room request of this box waits for its answer.
    bool ownsRequest() const { return hasAsked_; }
    /// The same, and forgets it: the answer has come.
    bool takeOwnRequest() { return std::exchange(hasAsked_, false); }

private:
    void CheckRooms();
    void RunCountTime();

    bool hasAsked_ = false;
};
