#pragma once

#include "game/Prelude.h"

/// One announcement, counting down to its start.
class WhatsNewPrefab final : public Component {
public:
    Ref<engine::Image> Image;
    Ref<Text> Title_Txt, Description_Txt, Time_Txt;

    /// A time that cannot be read starts no countdown.
    void StartTimerAvailble(std::string_view startTime);

private:
    void UpdateCountdownAvailable();

    DateTime targetUtcTime;
};
