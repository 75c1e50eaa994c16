#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace desktop {

/// What the desktop shows in place of an ad: a few seconds of real time, which the player may cut
/// short. It takes no focus, and outlasts a scene load as a real ad would.
class AdPlaceholder final : public engine::Component {
public:
    using OnClosed = std::function<void(bool wasSeenThrough)>;

    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Text> secondsLeft;

    static void open(OnClosed onClosed);
    static bool isShowing() { return bool(showing_); }

    void onFrame() override;
    void Skip() { close(false); }

private:
    void close(bool wasSeenThrough);

    static inline engine::Ref<AdPlaceholder> showing_;

    OnClosed onClosed_;
    float elapsed_ = 0;
};

} // namespace desktop
