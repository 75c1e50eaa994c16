#pragma once

#include "game/Prelude.h"

/// The run's camera. Its Animator plays the menu and intro shots; once that reaches the run shot,
/// this takes over and follows the hero.
class CameraController final : public Component {
public:
    static inline Ref<CameraController> instance;

    float timeFollow = 0.25f; ///< The lag, in seconds.
    /// The most that it lags sideways. A portrait screen is only two lanes wide at the hero, who
    /// would leave it during the long lag of a jump.
    float timeFollowSideways = 0.25f;
    Vec3 originPoint{0}; ///< The run shot, which is also the offset from the hero.
    Vec3 originAngle{0};
    Ref<Object> objectFollow;

    // Under a ceiling the camera makes only a part of the hero's moves up and down.

    float heightBasic = -1;
    float heightUnder = -20.7f;
    float numConver = 2.5f;
    float heightMaxAllow = 15;

    /// Back to waiting for the run shot.
    void CallStart();
    void ResetTimeFollow() { timeFollow = originTimeFollow; }
    void ResetDeltaPoint() { deltaPoint = originDeltaPoint; }
    void UpdateDeltaPoint(Vec3 more) { deltaPoint += more; }
    void SetObjectFollow(Ref<Object> target) { objectFollow = target; }
    /// A fixed shot for `timeStay` seconds.
    void SetPointAngle(Vec3 point, Vec3 angles, float timeStay, float newTimeFollow);
    /// One frame of lifting the view toward the horizon, while the hero climbs.
    void levelOut();

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

private:
    void waitForRunShot();
    void CheckDoneAnimation();
    void moveToward(Vec3 point);
    float heightCompensation() const;

    float originTimeFollow = 0.25f;
    Vec3 originDeltaPoint{0}, deltaPoint{0}, deltaAngle{0};
    Vec3 velocityPoint{0}, velocityRotate{0}, velocitySideways_{0};
    bool mesStartFollow = false;
    bool allowFollow = true;
};
