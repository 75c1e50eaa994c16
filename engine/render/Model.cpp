#include "engine/render/Model.h"

#include "engine/content/Library.h"
#include "engine/core/Bytes.h"
#include "engine/core/Error.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kFarthestVertex = 1e5f;

Geometry readGeometry(ByteReader& reader, std::string_view name) {
    Geometry geometry{reader.readList<Vertex>(), reader.readList<std::uint32_t>()};
    const auto isKnown = [&](std::uint32_t index) { return index < geometry.vertices.size(); };
    const auto isNear = [](const Vertex& each) {
        return glm::length(each.position) < kFarthestVertex;
    };
    if (geometry.indices.size() % 3 != 0 || !std::ranges::all_of(geometry.indices, isKnown) ||
        !std::ranges::all_of(geometry.vertices, isNear))
        throw Error("the model \"{}\" is damaged", name);
    return geometry;
}

} // namespace

ASSET(Model);

Asset<Model> Model::load(const AssetSource& source) {
    ByteReader reader(source.bytes);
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

Model::Model(Geometry solid, Geometry translucent)
    : solid_(std::move(solid)), translucent_(std::move(translucent)),
      bounds_((solid_.isEmpty() ? translucent_ : solid_).bounds()) {
    if (!translucent_.isEmpty())
        bounds_ = bounds_.joined(translucent_.bounds());
}

GeometryBuffer& Model::solidBuffer() const {
    if (!buffer_.isUploaded())
        buffer_.upload(solid_, false);
    return buffer_;
}

} // namespace engine
