#pragma once

#include "game/Prelude.h"

/// A one-shot effect: plays its sound, and removes its object when the particles are done.
class DestroyParticle final : public Component {
public:
    Asset<Sound> sound;
    std::vector<Asset<Sound>> listSound; ///< If there are any, one of these plays instead.
    float timeMore = 0;                  ///< Further seconds to stay; negative for ever.

    void onStart() override;
};
