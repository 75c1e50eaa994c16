#pragma once

#include "engine/animation/Tween.h"
#include "engine/physics/Contact.h"
#include "game/Prelude.h"

/// Springs up from nothing when something enters its trigger.
class Trees final : public Component, public engine::ContactListener {
public:
    void onTriggerEnter(Collider&) override;

private:
    engine::Tween growth_;
};
