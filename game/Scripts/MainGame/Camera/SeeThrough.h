#pragma once

#include "game/Prelude.h"

#include <map>

/// Fades what comes between the run's camera and the hero, so that the hero is always seen: a bar
/// that the hero slides under, a tall block beside a lane change, a gate over the road. A piece
/// fades before it is in the way, from where it will be a moment later and where the hero is
/// going, and comes back once it is clear. It sits beside the camera's CameraController.
class SeeThrough final : public Component {
public:
    float seenThrough = 0.25f; ///< How much of a faded piece is left.
    float fadeTime = 0.05f;    ///< From whole to faded, and back.
    float lookAhead = 0.1f;    ///< How many seconds ahead the way is looked at.

    void onLateFrame() override;
    void onDisable() override;

private:
    /// The meshes that fade together: an obstacle's, or a prop's.
    struct Piece {
        std::vector<std::pair<Ref<engine::Mesh>, float>> meshes; ///< With the alpha of each.
        Ref<Object> root;
        float fade = 1;
        std::optional<Vec3> last; ///< Where the root was a frame before.

        std::optional<engine::Bounds> bounds() const;
    };
    struct Chunk {
        Ref<Object> chunk;
        std::vector<Piece> pieces;
    };
    struct Sight;
    enum class Way { Clear, Coming, InIt };

    Sight look();
    static Chunk piecesOf(Object& chunk);
    Way wayOf(Piece& piece, const Sight& sight) const;
    static void show(Piece& piece, float fade);
    void restoreAll();

    std::map<const Object*, Chunk> chunks_;
    std::vector<const Object*> shown_; ///< The chunks laid this frame, kept to be filled again.
    std::optional<Vec3> lastEye_, lastHero_;
};
