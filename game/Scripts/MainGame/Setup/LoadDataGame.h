#pragma once

#include "game/Prelude.h"

/// Loads the local save. It comes before everything in its scene that reads the shared state.
class LoadDataGame final : public Component {
public:
    Ref<Object> listResources;

    void onCreate() override;
};
