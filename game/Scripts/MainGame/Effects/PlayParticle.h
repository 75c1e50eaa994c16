#pragma once

#include "game/Prelude.h"

/// A pooled effect: a sound, and the emitters on this object's children.
class PlayParticle final : public Component {
public:
    Asset<Sound> audioPlay;

    void Play(bool isCoins);
    /// As long as the first emitter plays.
    bool IsPlay() const;
};
