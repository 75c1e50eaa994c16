/*
 * Decides whether a pickup appears, gives it its model, spins it and hides it once it is passed.
 * CallStart begins a pass: it checks the conditions, makes the draw, takes a mission look and
 * hides the children of coins and high pickups. Only when all that succeeds does startNow let
 * onFrame work, which reveals the hidden children within range and switches the object off when it
 * is left behind. ResetItem ends the pass.
 */
#include "game/Scripts/MainGame/Items/ItemInformation.h"

#include "engine/content/Register.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/MainGame/Camera/CameraController.h"
#include "game/Scripts/MainGame/Items/HighItemsController.h"
#include "game/Scripts/MainGame/Items/MoveToMagnet.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/MainGame/Track/Appearance.h"

COMPONENT(ItemInformation, Component) {
    FIELDS(typeItem, percentShow, objectOther, pointFllow, meshShow, speedRotate, heightItem);
}

using enum TypeItems;

namespace {

/// Such a pickup, as on a roof that has vanished, would fill the screen on its way past.
bool isHeadingIntoCamera(Vec3 place) {
    constexpr float kClearance = 3;
    // The conversion to Vec2 drops z, so this measures only how far the place is from the camera
    // sideways and in height.
    return glm::length(Vec2(place - CameraController::instance->object().position())) < kClearance;
}

} // namespace

bool ItemInformation::isCoin() const {
    return typeItem == coin || typeItem == bigCoin || typeItem == jumperCoin;
}

bool ItemInformation::isUpForGrabs() const {
    // The first child stands for the whole look, so a pickup needs at least one. A MoveToMagnet
    // marks a pickup that is already being drawn in.
    return object().child(0).isActive() && !object().get<MoveToMagnet>();
}

void ItemInformation::CallStart() {
    if (!mayAppear())
        return clearAway();
    if (!winsDraw(object(), percentShow, objectOther))
        return;
    if (!takeMissionLook())
        return clearAway();
    if (waitsForReveal())
        setRevealed(typeItem == coin && Modules::useBonus);
    startNow = true;
}

bool ItemInformation::mayAppear() const {
    // A tunnel's marks are not pickups to the player, and it needs them however it is entered.
    if (typeItem == startTunner || typeItem == endTunner)
        return true;
    // While the hero is cruising, only high pickups may appear, and in multiplayer only coins.
    // Mission and challenge pickups also need an entry to serve.
    return hasRoomToAppear(object().position().z) && (heightItem || !Run::isCruising()) &&
           (typeItem == coin || !Modules::isMultiPlayer) &&
           (typeItem != missions || !Modules::dataMissionsUse.empty()) &&
           (typeItem != challenge || !Modules::dataChallengeUse.empty());
}

/// Returns false for a mission item or a letter that has no model.
bool ItemInformation::takeMissionLook() {
    if (typeItem == missions) {
        // The cast turns a negative index into a huge one, so the single comparison below rejects
        // both ends.
        const auto index = size_t(Modules::indexItemMissions);
        return index < Modules::listMissions.size() && takeLook(Modules::listMissions[index].model);
    }
    if (typeItem != challenge)
        return true;
    // The count of collected letters is the index of the next one: after two letters of a
    // five-letter word it is 2, the third letter. After all five it is 5, and no pickup appears.
    indexText = int(Modules::listTextColect.size());
    if (indexText >= std::ssize(Modules::listTextRequire))
        return false;
    valueText = Modules::listTextRequire[size_t(indexText)];
    const auto letter =
        std::ranges::find(Modules::listChallenge, valueText, &ListChallengeClass::value);
    return letter != Modules::listChallenge.end() && takeLook(letter->model);
}

bool ItemInformation::takeLook(Ref<Object> model) {
    if (!model)
        return false;
    // The pickup is used again on later passes, so without this its models would pile up.
    if (meshShow)
        meshShow->destroy();
    meshShow = instantiate(model, object());
    meshShow->setLocalPosition(Vec3(0));
    return true;
}

void ItemInformation::setRevealed(bool isShown) {
    // True while the children are hidden, which is what sends onFrame to checkReveal.
    checkShowItems = !isShown;
    for (Object& child : object().children())
        child.setActive(isShown);
}

void ItemInformation::ResetItem() {
    constexpr Vec3 kTrampolineAngles{0, 180, 0};
    startNow = false;
    // High coins keep the angle they have reached, and a trampoline returns to its half turn
    // instead of zero.
    if (meshShow && !(isCoin() && heightItem))
        meshShow->setLocalAngles(typeItem == trampoline ? kTrampolineAngles : Vec3(0));
}

void ItemInformation::clearAway() {
    ResetItem();
    object().setActive(false);
}

void ItemInformation::onFrame() {
    if (!startNow || typeItem == roadBonus)
        return;
    spin();
    const Vec3 place = object().position();
    if (isLeftBehind(place))
        object().setActive(false);
    else if (checkShowItems)
        checkReveal(place.z);
    else if (heightItem && !Run::isAloft() && isUpForGrabs())
        setRevealed(false); // The flight that revealed it is over.
}

bool ItemInformation::isLeftBehind(Vec3 place) const {
    if (place.z >= 0 || !Run::isPlaying() || typeItem == trampoline || Modules::useBonus)
        return false;
    // Passing the rear limit always counts, but a pickup close to the camera's line is spared
    // while a magnet draws it.
    return place.z <= -Modules::rangeHireBack ||
           (isHeadingIntoCamera(place) && !object().get<MoveToMagnet>());
}

void ItemInformation::spin() {
    if (!meshShow || !meshShow->isActive() || typeItem == trampoline || typeItem == blaster)
        return;
    // The speed is in degrees per second: at 50, a frame of 0.02 s turns the model by 1 degree.
    // Normalizing keeps rounding errors from building up over many frames.
    const Quat turn = glm::angleAxis(glm::radians(speedRotate * Time::delta()), engine::kUp);
    meshShow->setLocalRotation(glm::normalize(meshShow->localRotation() * turn));
}

void ItemInformation::checkReveal(float z) {
    // A pickup is revealed only ahead of z 0 and within rangeShowCoin. A high one also needs the
    // hero aloft, and a low one needs the hero not to be cruising.
    if (z <= 0 || z > Modules::rangeShowCoin || (heightItem ? !Run::isAloft() : Run::isCruising()))
        return;
    if (Modules::reducedEffect <= 1 && Run::isPlaying())
        HighItemsController::shared().PlayEffectCoin(object());
    setRevealed(true);
}
