#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/Hero/HeroStates.h"

class HeroController;

/// The chaser. It replays the hero's path a few steps late, from a station near or far behind.
class EnemyController final : public Component {
public:
    static inline Ref<EnemyController> instance;

    Ref<AnimationPlayer> aniEnemy;
    Asset<AnimationClip> aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
    float numEditSpeed = 0.75f; ///< Of its clips.
    int timeDelayFollow = 10;   ///< In fixed steps.
    int speedMoveNearFar = 15;
    float pointZNear = 0, pointZFar = 0;
    float pointX = 0; ///< Beside the hero.
    bool playAudio = true;

    /// Takes its station behind the hero; it waits there for a first start, and runs otherwise.
    void ReStart(bool firstStart);
    void SetNearFarPoint(bool newPointX);
    void ShowMesh();
    void HideMesh();
    /// Returns how long the clip takes.
    float CallAniMenu(const Asset<AnimationClip>& aniClip, float speedAni);

    void onCreate() override { instance = this; }
    void onStep() override;
    void onFrame() override;

private:
    struct Footstep {
        Vec3 place;
        StatusHero status;
    };

    bool isChasing() const;
    void CallAniNew(const Asset<AnimationClip>& aniClip, bool loopAni, float speed);
    void playClipOf(StatusHero status);
    void copyHero();
    void playEnding();
    void beginStationChange();
    void moveToStation(Vec3& place);

    Ref<HeroController> myHero;
    std::vector<Footstep> stepHero; ///< Oldest first.
    Vec3 detalPoint{0};             ///< The hero, seen from the chaser.
    Vec3 pointNewEnemy{0};
    StatusHero mesRunAniNow = StatusHero::run, mesRunAniOld = StatusHero::run;
    int oldDistanceEnemy = 1;
    bool mesMoveNearFar = false;
    bool overGame = false;
    bool wasOnBonusRoad_ = false;
};
