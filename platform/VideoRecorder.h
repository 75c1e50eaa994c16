#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Event.h"

namespace engine {
class Sprite;
}

namespace platform {

/// The phone's gameplay recorder and its sharing view. This base never reports that it is ready,
/// which is all that the desktop has.
class VideoRecorder {
public:
    enum class State { Idle, Recording, Paused };

    virtual ~VideoRecorder() = default;

    engine::Event<bool> onReady; ///< Whether recording is possible.
    engine::Event<> onUploaded;

    virtual State state() const { return State::Idle; }
    virtual void start() {}
    virtual void stop() {}
    virtual void pause() {}
    virtual void resume() {}

    virtual void setThumbnailTarget(const engine::Asset<engine::Sprite>& /*target*/) {}
    virtual void takeThumbnail() {}
    virtual void playLast() {}
    virtual void share(const std::string& /*name*/, double /*score*/) {}
};

} // namespace platform
