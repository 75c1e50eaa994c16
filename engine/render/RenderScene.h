#pragma once

#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Roster.h"

namespace engine {

class Camera;
class Drawable;
class Object;
class Sky;

/// The service that knows what there is to draw. Live components enter and leave it themselves.
class RenderScene {
public:
    Roster<Drawable> drawables;
    Roster<Camera> cameras;
    Roster<Sky> skies;
    /// Seeds the particles, so that they never draw from the game's own source.
    RandomSource seeds;

    /// The descendants of a stage live in a space of their own, which only its views see.
    void addStage(const Object& stage);
    void removeStage(const Object& stage);
    /// Null for an object of the world.
    const Object* stageOf(const Object& object) const;

private:
    std::vector<const Object*> stages_; ///< Sorted.
};

/// The object's place within an ancestor, whatever that one's own place; with none, in the world.
Mat4 placementIn(const Object* ancestor, const Object& object);

} // namespace engine
