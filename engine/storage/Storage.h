#pragma once

#include "engine/storage/Preferences.h"
#include "engine/storage/UserFolders.h"

/// The current world's place on disk. Until provideStorage says otherwise it is a scratch folder
/// that goes with the world, so that no test or tool touches a player's save by accident.
namespace engine {

/// Opens the preferences in these folders, after removing the drafts of saves that a killed game
/// left in the data folder. They are committed whenever the game loses focus, and when the world
/// ends.
void provideStorage(UserFolders folders);

Preferences& preferences();
const Path& dataFolder();
const Path& cacheFolder();

} // namespace engine
