#pragma once

#include "game/Prelude.h"

/// Closes the fog of its object's camera in as the balloon rises, which hides the change of track.
class ChangeHeightFog final : public Component {
public:
    float maxHeight = 50;
    Vec2 fogOrigin{70, 130}; ///< Where the fog starts and ends as the balloon leaves the ground.
    Vec2 fogMinValue{0, 30};
    Asset<Material> matBGFakeCity; ///< The far backdrop, which fades out.
    Color colorOrigin;             ///< Of the backdrop.
    Color ColorSea;                ///< What the fog of the sea turns to.

    /// The fog and the backdrop as they are on the ground: the camera's own view, which the
    /// balloon's fog leaves at once for a nearer one.
    void ResetValue();

    void onCreate() override;
    void onStep() override;

private:
    void apply(float height);
    Camera& camera();

    Vec2 fogGround_{0};
    Color fogColorOrigin_;
};
