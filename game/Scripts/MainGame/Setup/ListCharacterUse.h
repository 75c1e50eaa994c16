#pragma once

#include "game/Prelude.h"

/// Publishes the templates of every hero and hoverboard. They belong to the game's library, so the
/// lists outlive the scene.
class ListCharacterUse final : public Component {
public:
    std::vector<Ref<Object>> listHeroUse;
    std::vector<Ref<Object>> listSkisUse;

    void onCreate() override;
};
