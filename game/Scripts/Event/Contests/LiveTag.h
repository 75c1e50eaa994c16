#pragma once

#include "game/Prelude.h"

/// A badge that shows while some contest is running. Every footer has one.
class LiveTag final : public Component {
public:
    /// Switches all the scene's badges, which start off.
    static inline Event<bool> showAll;

    void onCreate() override;
};
