#pragma once

#include "engine/core/Files.h"
#include "engine/core/Reflect.h"
#include "game/Prelude.h"

ENUM(StartTrouble, DiskFull, Unwritable)

/// Why the game could not start: its data folder takes no writing. Provided, as a service, only
/// then, and the scene "StartFailure" takes the shell's place to tell the player.
struct StartFailure {
    StartTrouble trouble = StartTrouble::Unwritable;
    engine::Path folder;
};

/// Says what is wrong and what to do, in the language that the player chose if the save still
/// tells, else in the device's.
class StartFailurePage final : public Component {
public:
    Ref<Text> Message, Folder;

    void onCreate() override;
    void Quit();
};
