#pragma once

#include <string_view>

/// The accepted mission and challenge during a run.
namespace Modules {

/// These start the progress from nothing. Without a record in use they change nothing.
void ResetMissions();
void ResetChallenge();

/// These fill the HUD's panels with the progress.
void UpdateValueMissions();
void UpdateValueChallenge();

/// Shows a prize and pays it on the device. `indexBonus` counts as listIconBonus does.
void BonusMissionsChallenge(int indexBonus, std::string_view title, int totalBonus);

} // namespace Modules
