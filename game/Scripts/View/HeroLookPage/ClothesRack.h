#pragma once

#include "game/Prelude.h"

class HeroController;
class HeroLook;

ENUM(Wear, Upper, Lower, Hat, Shoes, Eyeware)

/// One tab of a clothing panel: a row of toggles, each showing the hero in one item.
class ClothesRack final : public Component {
public:
    Wear wear = Wear::Upper;
    std::vector<Ref<Toggle>> item;
    std::vector<Ref<Object>> stand; ///< Where each item's figure stands.

    /// Switches the rack on, with the stored item ticked.
    void open(const HeroLook& hero);
    void onDisable() override;

private:
    int storedNumber(const HeroLook& hero) const;
    void putOn(HeroLook& figure, int number) const;
};
