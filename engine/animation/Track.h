#pragma once

#include "engine/animation/Spline.h"

#include <string>

namespace engine {

struct FieldInfo;
class ComponentType;
struct Node;

/// What a clip does to one property of one object: keys, or a sine wave.
struct Track {
    enum class Property {
        Position,
        Rotation,
        Scale,
        Active,
        Number, ///< A float field of a component.
        Color,
        Alpha, ///< Of a colour field.
        Text,  ///< Any other field, switched from one text to the next.
    };
    struct Wave {
        Vec4 amplitude;
        float cycles;
    };

    /// For Text, the index of the key.
    Vec4 valueAt(float fraction) const;

    std::string objectName; ///< Empty for the object that plays the clip.
    Property property = Property::Position;
    const ComponentType* component = nullptr;
    const FieldInfo* field = nullptr;
    bool isAbsolute = false; ///< Ignores the rest pose.
    bool isOptional = false; ///< The object may be missing.
    float phase = 0; ///< How far ahead it runs: in cycles of a wave, or as a share of the clip.

    Spline keys;
    std::optional<Ease> ease;
    std::vector<std::string> texts;
    std::optional<Wave> wave;
};

/// Adds a track for each property that a <track> or <wave> element gives.
void readTracks(const Node& element, bool isCyclic, std::vector<Track>& tracks);

} // namespace engine
