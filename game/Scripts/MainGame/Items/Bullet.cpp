/*
 * Settles what a shot does on contact and when it disappears. It lasts three seconds at most and
 * ends early when the run is over. An obstacle that is not a building is hidden with a blast,
 * while anything else that stops the shot just makes it vanish.
 */
#include "game/Scripts/MainGame/Items/Bullet.h"

#include "engine/content/Register.h"
#include "engine/physics/Body.h"
#include "engine/render/Mesh.h"
#include "engine/render/Particles.h"
#include "game/Scripts/Generals/Sounds.h"
#include "game/Scripts/MainGame/Items/ItemInformation.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/BarrierController.h"
#include "game/Scripts/MainGame/Track/BarrierInformation.h"

COMPONENT(Bullet, Component) {
    FIELDS(blastParticals, bulletParticals);
}

void Bullet::onStart() {
    constexpr float kLifeSeconds = 3;
    object().destroy(kLifeSeconds);
}

void Bullet::onFrame() {
    if (Run::isOver())
        object().destroy();
}

void Bullet::onContactBegin(const engine::Contact& contact) {
    const Object& other = contact.other->object();
    const auto part = other.get<BarrierInformation>();
    // Walls, and obstacle parts that are also pickups, do not stop the shot: its body stays
    // enabled and can still meet something else.
    if (part && (part->isWall() || other.get<ItemInformation>()))
        return;
    // Switched off before anything else, so that one shot does not go on to hit a second obstacle.
    object().get<Body>()->setEnabled(false);
    const auto barrier = part ? part->parentBarrier->get<BarrierController>() : nullptr;
    if (!barrier || barrier->IsBuilding)
        return object().destroy(Time::kStep);
    barrier->object().setActive(false);
    explode();
}

void Bullet::explode() {
    constexpr float kBlastSeconds = 1;
    if (blastParticals)
        blastParticals->play();
    Modules::PlayAudioClipFree(Modules::audioParColSkis);
    // The object lives one more second for the blast to play, so the shot's own look is hidden
    // now.
    if (const auto mesh = object().getBelow<Mesh>())
        mesh->setEnabled(false);
    Run::setShown(bulletParticals, false);
    object().destroy(kBlastSeconds);
}
