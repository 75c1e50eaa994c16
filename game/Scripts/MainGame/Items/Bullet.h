#pragma once

#include "engine/physics/Contact.h"
#include "game/Prelude.h"

/// The blaster's shot. It blows away the first obstacle that it meets, unless that is a building.
class Bullet final : public Component, public engine::ContactListener {
public:
    Ref<Particles> blastParticals;
    Ref<Object> bulletParticals;

    void onStart() override;
    void onFrame() override;
    void onContactBegin(const engine::Contact& contact) override;

private:
    void explode();
};
