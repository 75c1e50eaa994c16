// The timed power-ups that are worn on the ground. Their slots in the bar end them.

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/HeroModels.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"
#include "game/Scripts/MainGame/RunLayers.h"
#include "game/Scripts/MainGame/RunQueries.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace {

// Shared by the gain effect and the delayed text, so the new multiplier appears as the effect's
// time runs out.
constexpr float kGainSeconds = 0.3f;

/// The timed power-ups, in the order of their icons.
constexpr std::array kIconOrder{TypeItems::shield,       TypeItems::sneaker, TypeItems::magnet,
                                TypeItems::jetpack,      TypeItems::xpoint,  TypeItems::hoverbike,
                                TypeItems::invisibility, TypeItems::blaster};

} // namespace

// The name is the model's handle: takeOff must be given the same one to remove it.
Ref<Object> HeroController::wear(Ref<Object> model, const std::string& name) {
    return Modules::SetModelUseItem(object(), codeBody, model, name, true);
}

void HeroController::takeOff(const std::string& name) {
    Modules::RemoveModelUseItem(object(), name);
}

void HeroController::showSlot(TypeItems kind) {
    // The position in kIconOrder is the icon's index, so the magnet uses icon 2. A kind missing
    // from the order gives 8, and at() throws if the icon list has no such entry.
    const auto icon = size_t(std::ranges::find(kIconOrder, kind) - kIconOrder.begin());
    Modules::SetPanelShowItem(kind, Modules::listIconItem.at(icon));
}

void HeroController::RemoveProgress(TypeItems kind) {
    // A kind without a slot in the bar is simply skipped.
    if (const auto slot = PanelShowUseItem::of(kind))
        slot->RemovePanel(true);
}

bool HeroController::hasSlot(TypeItems kind) {
    return bool(PanelShowUseItem::of(kind));
}

// Strips the hero by name, without asking which models are worn.
void HeroController::ResetItemUse() {
    for (const char* name :
         {"Skis", "ShoeLeft", "ShoeRight", "Magnet", "Rocket", "Parasol", "Cable"})
        takeOff(name);
    RemoveInvisibilityItem(false);
    RemoveBlaster(false);
    Run::setShown(EffectSkis, false);
    RemoveXPointItem();
    UpdateXPoint(); // The crash may have cancelled the call that was to show a gain.
}

void HeroController::addSneakers() {
    // The exchange reads the old flag and sets it in one step. A second pair puts on no second set
    // of shoes but still reaches showSlot.
    if (!std::exchange(Modules::usePower, true)) {
        wear(Modules::itemShoeLeft, "ShoeLeft");
        wear(Modules::itemShoeRight, "ShoeRight");
    }
    showSlot(TypeItems::sneaker);
}

void HeroController::RemovePowerItem() {
    Modules::usePower = false;
    takeOff("ShoeLeft");
    takeOff("ShoeRight");
}

void HeroController::addMagnet() {
    Modules::useMagnet = true;
    // This looks for the model itself, not the flag, so a repeated pickup adds no second magnet,
    // though it still counts as collected.
    if (!object().find("Magnet"))
        wear(Modules::itemMagnet, "Magnet");
    ++Modules::totalMagnetCollected;
    showSlot(TypeItems::magnet);
    SetAniAddMagnet();
}

void HeroController::UseMagnetInScerectPassage() {
    addMagnet();
}

void HeroController::RemoveMagnetItem(bool setAni) {
    Modules::useMagnet = false;
    takeOff("Magnet");
    if (setAni)
        SetAniRemoveMagnet();
}

/// A slide goes on to its end, which plays the new run clip: cut short under a bar, it would crash
/// the hero for a power-up's coming or going.
void HeroController::changeRunClip(bool hasKindChanged) {
    if (!hasKindChanged || !Run::isPlaying() || isDown)
        return;
    playRunClip();
}

void HeroController::addInvisibility() {
    // The model is put on only at the first pickup; the count and the slot are updated at each
    // one.
    if (!std::exchange(Modules::useInvisibility, true))
        wear(Modules::itemInvisibility, "Invisibility");
    ++Modules::totalInvisibilityCollected;
    showSlot(TypeItems::invisibility);
}

void HeroController::RemoveInvisibilityItem(bool) {
    Modules::useInvisibility = false;
    takeOff("Invisibility");
}

// Doubles the multiplier once. At 3 it stores a gain of 3 and goes to 6; taking another while it
// lasts only calls showSlot again.
void HeroController::addMultiplier() {
    if (!std::exchange(Modules::useXPoint, true)) {
        // The gain must be stored before the multiplier is raised, because RemoveXPointItem takes
        // off exactly this amount.
        Modules::numberXpoint = Modules::xPointPlayer;
        raiseMultiplier(Modules::numberXpoint);
    }
    showSlot(TypeItems::xpoint);
}

void HeroController::raiseMultiplier(int gain) {
    // The value counts at once, while the text waits for the effect. Since UpdateXPoint reads the
    // current value, gains that overlap still end on the right number.
    Modules::xPointPlayer += gain;
    Modules::ShowPanelEffectAddPoint(gain, Vec3(0), Modules::containEffectAddPoint, kGainSeconds);
    invoke(&HeroController::UpdateXPoint, kGainSeconds);
}

void HeroController::RemoveXPointItem() {
    if (!std::exchange(Modules::useXPoint, false))
        return;
    // Subtracting the stored gain, not halving, keeps other gains: 3 doubled to 6 and boosted to 7
    // comes back to 4.
    Modules::xPointPlayer -= Modules::numberXpoint;
    UpdateXPoint();
}

void HeroController::UpdateXPoint() {
    Modules::textXPointPlay->setText(fmt::format("x{}", Modules::xPointPlayer));
}

/// A head start needs open sky.
void HeroController::CheckCeintBlock() {
    if (!Run::isPlaying() || Modules::isTutorialPending() || Modules::useBonus)
        return;
    const auto ceiling = castRay(engine::kUp);
    // There are three outcomes: open sky allows the hoverbike, a ceiling on the default layer
    // leaves the setting as it was, and a ceiling on another layer forbids it.
    if (!ceiling || ceiling->collider.object().layer != RunLayers::kDefault)
        Modules::SetAllowHoverbike(!ceiling);
}
