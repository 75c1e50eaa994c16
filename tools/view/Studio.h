#pragma once

#include "engine/content/Library.h"
#include "engine/scene/World.h"
#include "tools/view/Options.h"

namespace engine {
class Camera;
class Mesh;
} // namespace engine

namespace view {

/// A world with a camera and no game, in which things are set up and photographed.
class Studio {
public:
    Studio(const Options& options, Vec2 usualSize);

    /// The options' names with their patterns spelled out.
    std::vector<std::string> subjects() const;
    /// Puts a template or a model into the scene, with the game's own components switched off.
    engine::Object& bring(const std::string& name);
    void run(float seconds);
    engine::Picture shoot(const std::string& caption);

    engine::Camera& camera() const;

private:
    void addCaptionCamera();

    const Options& options_;
    engine::VirtualClock clock_;
    engine::World world_{clock_, 1};
    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Mesh> caption_;
};

/// One tile for each subject, side and time.
std::vector<engine::Picture> shootSubjects(const Options& options);
/// One tile for each stop along the subjects, laid end to end.
std::vector<engine::Picture> shootRoad(const Options& options);

} // namespace view
