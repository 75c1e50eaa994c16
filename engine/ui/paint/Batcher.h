#pragma once

#include "engine/render/Picture.h"
#include "engine/render/gl/ShaderProgram.h"

#include <array>

namespace engine {

struct FrameStats;
class Texture;

/// A software renderer runs every line of a shader for every pixel, so each kind of paint has a
/// shader with nothing else in it.
enum class Brush {
    Flat,
    Picture,
    Styled, ///< A picture that has round corners or is greyed.
    Glyph,  ///< A distance field.
};

/// Collects a frame's polygons into as few draw calls as their overlaps allow.
class Batcher {
public:
    struct Vertex {
        Vec2 pixel;
        Vec2 uv;
        Rgba color;    ///< Premultiplied.
        Vec4 corner;   ///< Styled: the place from the box's centre, and where its corners begin.
        Vec2 settings; ///< Styled: radius and greyness. Glyph: the slope and offset of its edge.
    };
    struct State {
        Brush brush = Brush::Flat;
        Texture* texture = nullptr; ///< Must last until draw().
        Rect scissor;
        bool blends = true;

        bool operator==(const State&) const = default;
    };

    Batcher();

    /// The list to which triangles that stay within `bounds` may be appended.
    std::vector<Vertex>& trianglesFor(const State& state, const Rect& bounds);
    /// Draws and forgets what was collected.
    void draw(Vec2 displaySize, FrameStats& stats);

private:
    struct Batch {
        State state;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    void upload();
    void apply(const State& state, Vec2 displaySize);

    std::vector<Batch> batches_; ///< Those past `count_` are kept for their memory.
    size_t count_ = 0;
    std::vector<Vertex> staging_;
    std::array<ShaderProgram, 4> programs_;
    GlName buffer_{GlName::Kind::Buffer};
    GlName layout_{GlName::Kind::VertexArray};
};

} // namespace engine
