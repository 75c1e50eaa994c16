/*
 * Turns stored bytes into a checked model and answers segment tests against its solid triangles.
 * load reads the solid geometry and then the translucent, the order in which bytesOf writes them.
 * The run boxes and the GPU buffer are made on first use and then kept, which holds because the
 * geometry does not change after construction.
 */
#include "engine/render/Model.h"

#include "engine/content/Library.h"
#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFarthestVertex = 1e5f;

Geometry readGeometry(ByteReader& reader, std::string_view name) {
    // Braces fix the order of evaluation, so the vertices are read before the indices.
    Geometry geometry{reader.readList<Vertex>(), reader.readList<std::uint32_t>()};
    const auto isKnown = [&](std::uint32_t index) { return index < geometry.vertices.size(); };
    const auto isNear = [](const Vertex& each) {
        return glm::length(each.position) < kFarthestVertex;
    };
    // Later code indexes vertices without checking, so a bad index must stop here. A position that
    // is not a number fails the distance comparison too.
    if (geometry.indices.size() % 3 != 0 || !std::ranges::all_of(geometry.indices, isKnown) ||
        !std::ranges::all_of(geometry.vertices, isNear))
        throw Error("the model \"{}\" is damaged", name);
    return geometry;
}

} // namespace

ASSET(Model);

Asset<Model> Model::load(const AssetSource& source) {
    ByteReader reader(source.bytes);
    // Read in a statement of its own, since the order in which function arguments are evaluated is
    // not fixed.
    Geometry solid = readGeometry(reader, source.name);
    auto model = std::make_shared<Model>(std::move(solid), readGeometry(reader, source.name));
    model->name = source.name;
    return model;
}

std::string Model::bytesOf(const Geometry& solid, const Geometry& translucent) {
    ByteWriter writer;
    for (const Geometry* each : {&solid, &translucent}) {
        writer.writeList(each->vertices);
        writer.writeList(each->indices);
    }
    return writer.take();
}

// The bounds are taken from the members, as the parameters have been moved from by then; this
// needs solid_ and translucent_ declared before bounds_. An empty part is left out, so its default
// box does not widen the result.
Model::Model(Geometry solid, Geometry translucent)
    : solid_(std::move(solid)), translucent_(std::move(translucent)),
      bounds_((solid_.isEmpty() ? translucent_ : solid_).bounds()) {
    if (!translucent_.isEmpty())
        bounds_ = bounds_.joined(translucent_.bounds());
}

namespace {

/// Triangles that a recipe's shape lays one after another lie near each other.
constexpr std::uint32_t kRunLength = 16;

} // namespace

const std::vector<Bounds>& Model::runBoxes() const {
    const auto count = std::uint32_t(solid_.indices.size() / 3);
    if (!runBoxes_.empty() || count == 0)
        return runBoxes_;
    const auto corner = [&](std::uint32_t i) {
        return solid_.vertices[solid_.indices[i]].position;
    };
    // With 40 triangles the runs begin at 0, 16 and 32, and the last holds 8.
    for (std::uint32_t first = 0; first < count; first += kRunLength) {
        Bounds box{corner(first * 3), corner(first * 3)};
        for (std::uint32_t i = first * 3; i < std::min(first + kRunLength, count) * 3; ++i)
            box = box.joined({corner(i), corner(i)});
        runBoxes_.push_back(box);
    }
    return runBoxes_;
}

bool Model::solidCrosses(Vec3 from, Vec3 to) const {
    const auto count = std::uint32_t(solid_.indices.size() / 3);
    const std::vector<Bounds>& boxes = runBoxes();
    for (std::uint32_t run = 0; run < boxes.size(); ++run) {
        if (!boxes[run].crosses(from, to))
            continue;
        // Box number `run` covers the triangles from run * kRunLength, so both loops must use the
        // same length.
        for (std::uint32_t t = run * kRunLength; t < std::min((run + 1) * kRunLength, count); ++t)
            if (solid_.crossing(t * 3, from, to) >= 0)
                return true;
    }
    return false;
}

GeometryBuffer& Model::solidBuffer() const {
    if (!buffer_.isUploaded())
        buffer_.upload(solid_, false);
    return buffer_;
}

} // namespace engine
