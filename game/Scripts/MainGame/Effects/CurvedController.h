#pragma once

#include "game/Prelude.h"

/// Sways the bend of the world slowly while the run is on, so that the road winds out of sight.
class CurvedController final : public Component {
public:
    Ref<Camera> myCurved;
    float minXBend = -0.6f, maxXBend = 0.6f; ///< As Camera::bend counts.
    float minYBend = -1, maxYBend = 1;
    float oscillationSpeed = 0.1f;

    void onFrame() override;

private:
    float swing(float least, float most, float rate) const;

    float timeCounter = 0;
};
