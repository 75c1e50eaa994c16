#pragma once

#include "engine/physics/Contact.h"
#include "game/Prelude.h"

/// A prop that does something when the hero enters its trigger.
class PlayerSensor : public Component, public engine::ContactListener {
public:
    void onTriggerEnter(Collider& other) final;

protected:
    virtual void onPlayerEnter() = 0;
};
