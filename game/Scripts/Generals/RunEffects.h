#pragma once

#include "game/Prelude.h"
#include "game/Scripts/MainGame/TypeItems.h"

/// What the run shows on its overlay.
namespace Modules {

// The kinds of banner; a bonus road's is any other number.
inline constexpr int kWinMessage = 0, kLoseMessage = 1, kBonusRoadMessage = 2;
inline int oldTypeMessage = kBonusRoadMessage;

/// Gives a power-up its panel in the bar, which is also its timer, or renews the one it has.
void SetPanelShowItem(TypeItems codeItem, const Asset<Sprite>& icon);

/// A "+n" under `parent` that lasts `timeDestroy` seconds.
void ShowPanelEffectAddPoint(std::int64_t pointAdd, Vec3 location, Ref<Object> parent,
                             float timeDestroy);

/// The two-line banner. It empties the power-up bar, and never interrupts a win or a loss.
void ShowMessageBonusRoad(int typeMessage);
/// The classic room match's verdict. With a title, the bonus is shown and paid.
void ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus);

/// Locks or unlocks the head-start button.
void SetAllowHoverbike(bool valueSet);

/// Slide the blaster button in and out. Asking for where it already goes costs nothing.
void ShowBlaster();
void HideBlaster();

/// Applies valueSensitivity to the run page's swipes.
void UpdateValueSensitivity();

} // namespace Modules
