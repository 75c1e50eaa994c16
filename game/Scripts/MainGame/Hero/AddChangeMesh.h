#pragma once

#include "game/Prelude.h"

/// Gives its object a copy of a template as a child, so that every hero can share one list of
/// hoverboards.
class AddChangeMesh final : public Component {
public:
    Ref<Object> objectCheck;

    void onCreate() override { instantiate(objectCheck, object()); }
};
