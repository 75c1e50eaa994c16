#pragma once

#include "engine/animation/Track.h"
#include "engine/content/Asset.h"

namespace engine {

/// Motion for a tree of objects, which it knows by name alone; see docs/animation.md. Times inside
/// a clip are fractions of its length.
class AnimationClip {
public:
    static constexpr std::string_view kKind = "clip";
    static Asset<AnimationClip> load(AssetSource source);

    struct Cue {
        float at;
        std::string call; ///< Handlers, as an Event field spells them.
    };

    std::string name;
    float length = 1; ///< In seconds, at speed 1.
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    /// The library that it came from; good only while content is being checked.
    Library* origin = nullptr;
};

} // namespace engine
