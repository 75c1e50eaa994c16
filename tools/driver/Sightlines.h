#pragma once

#include <string>
#include <vector>

namespace engine {
class Mesh;
}

/// What the run's camera looks through. A piece is a model that a shown chunk draws, but for its
/// pickups, which are small and come to the hero. It is named by the chunk's code and the model's
/// name without its kit, as "A03 FallenGiant".
struct Sightlines {
    /// The pieces that hold the eye within one of their solid shapes: the camera is inside them.
    std::vector<std::string> inside;
    /// The pieces whose solid triangles cross the lines from the eye to the middle and to the top
    /// of the hero's body, unless they are faded to half or less: nothing of the hero is seen but
    /// its feet.
    std::vector<std::string> hides;
    /// Those that stand between the two but are faded to half or less, so that the hero is seen.
    std::vector<std::string> faded;

    /// All lists empty where there is no run.
    static Sightlines now();
    /// Drawn with a model that is seen and not seen through: not glass, nor a glow that adds light.
    /// A piece that fades out of the way is still opaque.
    static bool isOpaque(const engine::Mesh& mesh);
};
