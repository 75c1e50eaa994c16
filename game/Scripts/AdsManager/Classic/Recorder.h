#pragma once

#include "game/Prelude.h"

/// Records the run as a video, on a device that can. Each operation returns whether it acted.
class Recorder final : public Component {
public:
    static inline Ref<Recorder> Instance;

    bool isEnable = false;         ///< The device has said that it can record.
    bool isAvailableVideo = false; ///< There is a recording that has not been uploaded.

    void onCreate() override { Instance = this; }
    void onStart() override;

    bool StartRecord();
    bool StopRecord();
    bool PauseRecord();
    bool ResumeRecord();
    bool SetThumbnail(const Asset<Sprite>& target);
    bool TakeThumbnail();
    bool PlayRecord();
    bool ShareRecord();
};

namespace Modules {

/// Shows the button on a device that can record, and enables it if there is a recording to share.
void SetStatusButShareVideo(Ref<Object> objButton);

} // namespace Modules
