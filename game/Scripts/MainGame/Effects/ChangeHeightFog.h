#pragma once

#include "game/Prelude.h"

/// Closes the fog of its object's camera in as the balloon rises, which hides the change of track.
class ChangeHeightFog final : public Component {
public:
    float maxHeight = 50;
    Vec2 fogOrigin{70, 130}; ///< Where the fog starts and ends.
    Vec2 fogMinValue{0, 30};
    Asset<Material> matBGFakeCity; ///< The far backdrop, which fades out.
    Color colorOrigin, ColorSea;

    void ResetValue() { apply(0); }

    void onStep() override;

private:
    void apply(float closeness);
};
