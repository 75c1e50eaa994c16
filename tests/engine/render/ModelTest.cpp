#include "engine/render/Model.h"

#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

/// Negative if the triangles face inward, and off if some are missing.
float volumeOf(const Geometry& geometry) {
    float volume = 0;
    const auto corner = [&](size_t i) { return geometry.vertices[geometry.indices[i]].position; };
    for (size_t i = 0; i < geometry.indices.size(); i += 3)
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

TEST(Model, ShapesAreClosedAndFaceOutward) {
    const std::pair<const char*, float> cases[] = {
        {"<box size='2 3 40'/>", 240},
        {"<box size='2' bevel='0.1' pos='3 0 0' mirror='x'/>", 15.77f},
        {"<wedge size='2 3 4' scale='-1 1 1'/>", 12},
        {"<sphere radius='1'/>", 4.19f},
        {"<cylinder radius='1' height='2' axis='x'/>", 6.28f},
        {"<capsule radius='1' height='4'/>", 10.47f},
        {"<torus radius='2' thickness='1'/>", 9.87f},
        {"<tube points='0 0 0, 0 0 2, 0 0 5' radius='1' curve='2'/>", 15.7f},
        {"<extrude points='0 0, 0 2, 1 2, 1 1, 2 1, 2 0' depth='2'/>", 6},
    };
    std::string recipes;
    for (const auto& [shape, volume] : cases)
        recipes += fmt::format("<model name='{}' detail='8' pos='1 2 3'>{}</model>", volume, shape);
    TestWorld test;
    Library& library = test.declare(recipes);
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(volumeOf(library.load<Model>(fmt::to_string(volume))->solid()), volume,
                    volume / 100)
            << shape;
}

// A flat ring of many triangles and a box far from it: the segments that pass through a gap or end
// short of a face cross nothing, though they pass through the boxes of the runs around them.
TEST(Model, FindsTheSegmentsThatCrossItsSolidTriangles) {
    TestWorld test;
    Library& library = test.declare("<model name='m'><torus radius='4' thickness='1' sides='24'/>"
                                    "<box size='2' pos='20 0 0'/></model>");
    const Model& model = *library.load<Model>("m");
    ASSERT_GT(model.solid().triangleCount(), 64);
    const struct {
        Vec3 from, to;
        bool crosses;
    } cases[] = {
        {{4, -5, 0}, {4, 5, 0}, true},      // through the ring's tube
        {{0, -5, 0}, {0, 5, 0}, false},     // through its hole
        {{4, 5, 0}, {4, 2, 0}, false},      // short of the tube
        {{20, 5, 0}, {20, -5, 0}, true},    // through the box, the last triangles
        {{17, 0, 0}, {18.9f, 0, 0}, false}, // up to the box's face
        {{-10, 3, 0}, {30, 3, 0}, false},   // above both
    };
    for (const auto& [from, to, crosses] : cases)
        EXPECT_EQ(model.solidCrosses(from, to), crosses)
            << fmt::format("{} {} {} to {} {} {}", from.x, from.y, from.z, to.x, to.y, to.z);
}

TEST(Model, FaultyRecipesNameTheirLine) {
    TestWorld test;
    for (const char* shape :
         {"<cube/>", "<box/>", "<box size='1' radius='1'/>", "<box size='1' omit='w'/>",
          "<tube points='0 0 0' radius='1'/>", "<letters text='a'/>"})
        EXPECT_THAT([&] { test.declare(fmt::format("<model name='m'>\n{}</model>", shape)); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("test.xml:2")))
            << shape;
}

TEST(Model, RefusesDamagedBytes) {
    TestWorld test;
    const std::vector<Vertex> three(3);
    const std::string sound = Model::bytesOf({three, {0, 1, 2}}, {});
    const auto load = [](const std::string& bytes) {
        Model::load({"m", bytes, service<Library>()});
    };
    EXPECT_NO_THROW(load(sound));
    for (const std::string& bytes :
         {sound.substr(0, 30), Model::bytesOf({three, {0, 1, 3}}, {}),
          Model::bytesOf({}, {three, {0, 1}}), Model::bytesOf({{{Vec3(NAN)}}, {0, 0, 0}}, {})})
        EXPECT_THROW(load(bytes), Error);
}

} // namespace
