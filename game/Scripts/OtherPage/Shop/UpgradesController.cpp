/*
 * Fills an upgrade's row from its current level: the next price, the progress bar and the
 * description.
 */
#include "game/Scripts/OtherPage/Shop/UpgradesController.h"

#include "engine/content/Register.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/PowerUps.h"

namespace {

constexpr double kFirstPrice = 500; ///< It doubles with every level.

} // namespace

COMPONENT(UpgradesController, Component) {
    REQUIRED(progressBox, textCost, textDetail);
    FIELDS(codeItem, title, maxCost);
}

void UpgradesController::LoadDataNow() {
    const int level = levelOf(codeItem);
    // The price is 500 times 2 to the power of the level: 500 at level 0, 4000 at level 3, and
    // 256000 at level 9, where the default maxCost stops it.
    textCost->format("{}", int(std::min<double>(std::ldexp(kFirstPrice, level), maxCost)));
    progressBox->value = float(level) / Modules::maxLevelItem;
    showNote(textDetail, fmt::format("{} {}", AllLanguages::shopDetailUpgrades.now(), title.now()));
}
