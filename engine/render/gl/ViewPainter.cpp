/*
 * Gathers what a view sees, then draws it in an order that spares hidden pixels: solids, the sky
 * behind them, translucents last. prepare blends the active skies into the view and fills scene_,
 * and paint works from that stored view, so prepare comes first. skies_ is also kept between the
 * two, for the sky's own shapes.
 */
#include "engine/render/gl/ViewPainter.h"

#include "engine/render/Material.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Sky.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

/// The scene takes the depths below this and the sky those above, so the sky is behind everything.
constexpr float kSkyDepth = 0.9f;
constexpr float kDomeRadius = 500;

// Stacks seven rings of 16 vertices, the first and last shrunk to a point. The rings sit where the
// shader's gradient bends, because colour is worked out at vertices and only interpolated between
// them.
Geometry makeDome() {
    constexpr std::uint32_t kSides = 16;
    // The gradient changes at these heights.
    constexpr float kHeights[] = {-1, -0.44f, -0.14f, 0, 0.14f, 0.44f, 1};
    Geometry dome;
    for (const float up : kHeights) {
        for (std::uint32_t side = 0; side < kSides; ++side) {
            const float angle = glm::two_pi<float>() * float(side) / kSides;
            const Vec2 around = Vec2(std::sin(angle), std::cos(angle)) * std::sqrt(1 - up * up);
            const auto here = std::uint32_t(dome.vertices.size());
            // Wraps within the ring: for side 15 at vertex 31 the next one is 31 - 15 + 0 = 16.
            const std::uint32_t next = here - side + (side + 1) % kSides;
            dome.vertices.push_back({Vec3(around.x, up, around.y) * kDomeRadius});
            if (here >= kSides)
                dome.indices.insert(dome.indices.end(), {here, next, next - kSides, here,
                                                         next - kSides, here - kSides});
        }
    }
    return dome;
}

/// The same lens at the centre of the dome.
View fromCentre(View view) {
    constexpr float kNearest = 5;
    const float aspect = view.projection[1].y / view.projection[0].x;
    // Undoes the projection, whose y scale is 1 / tan(fov / 2): a scale of 1 gives 45 degrees,
    // doubled to 90.
    const float fov = glm::degrees(std::atan(1 / view.projection[1].y)) * 2;
    view.setPerspective(fov, aspect, kNearest, kDomeRadius * 2);
    view.eye[3] = Vec4(0, 0, 0, 1);
    view.fogEnd = 0;
    // The shader lays the fog colour over the sky by this alpha, so 0 leaves the sky's own
    // colours.
    view.fogColor.a = 0;
    view.bend = Vec2(0);
    return view;
}

float opacityOf(const Sky& sky) {
    return std::clamp(sky.material->color.a, 0.0f, 1.0f);
}

} // namespace

ViewPainter::ViewPainter(FrameStats& stats) : batches_(stats), dome_(makeDome(), {}) {}

bool ViewPainter::prepare(View view) {
    if (view.clear == Clear::Sky)
        applySkies(view);
    else
        view.sky = {view.background, view.background, view.background, view.background};
    scene_.fill(view);
    return !scene_.isEmpty();
}

void ViewPainter::applySkies(View& view) {
    skies_.clear();
    service<RenderScene>().skies.forEach([&](const Sky& sky) {
        if (sky.material && view.layers.holds(sky.object().layer))
            skies_.insert(std::ranges::upper_bound(skies_, sky.order, {}, &Sky::order), &sky);
    });
    for (const Sky* sky : skies_) {
        view.sky.blendToward(sky->material->sky, opacityOf(*sky));
        view.light.blendToward(sky->material->light, opacityOf(*sky));
    }
    // More haze brings fog nearer: at 2, fog from 20 to 60 becomes 10 to 30.
    view.fogStart /= view.sky.haze;
    view.fogEnd /= view.sky.haze;
}

void ViewPainter::paint(bool isForTexture) {
    clear();
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Colours leave the shader premultiplied by alpha, so the source is not scaled again.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthRangef(0, kSkyDepth);
    batches_.begin(scene_.view(), isForTexture);
    batches_.paintSolids(scene_);
    if (scene_.view().clear == Clear::Sky) {
        paintSky(isForTexture);
        // The sky was drawn with its own view, so the scene's uniforms have to be sent again.
        batches_.begin(scene_.view(), isForTexture);
    }
    batches_.paintTranslucents(scene_);
    glBindVertexArray(0);
}

void ViewPainter::clear() {
    const View& view = scene_.view();
    const Color color = view.background * view.background.a;
    // glClear obeys the scissor test and the depth mask, so both are reset first.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, view.background.a);
    glClear(GL_DEPTH_BUFFER_BIT | (view.clear == Clear::Color ? GL_COLOR_BUFFER_BIT : 0));
}

void ViewPainter::paintSky(bool isForTexture) {
    listSkyShapes(fromCentre(scene_.view()), scene_.view().backdrop);
    glDepthRangef(kSkyDepth, 1);
    batches_.begin(skyShapes_.view(), isForTexture);
    batches_.paintSolids(skyShapes_);
    // Follows the sky's solid shapes, so depth testing leaves the dome only the pixels they do not
    // cover.
    batches_.paintAsSky(dome_);
    batches_.paintTranslucents(skyShapes_);
    glDepthRangef(0, kSkyDepth);
}

void ViewPainter::listSkyShapes(const View& view, Color backdropColor) {
    skyShapes_.reset(view);
    // The share still visible beneath the skies handled so far, from the top down. An upper sky of
    // opacity 0.75 leaves 0.25, so an opaque one below it gets alpha 0.25 and leaves 0.
    float uncovered = 1;
    for (const Sky* sky : skies_ | std::views::reverse) {
        const Material& material = *sky->material;
        const Color color = material.color.withAlpha(opacityOf(*sky) * uncovered);
        const Mat4 turn = glm::mat4_cast(fromEuler({0, material.rotation, 0}));
        if (material.shapes)
            skyShapes_.add(*material.shapes, turn, nullptr, color);
        if (material.backdrop)
            skyShapes_.add(*material.backdrop, Mat4(1), nullptr, color * backdropColor);
        uncovered -= color.a;
    }
    skyShapes_.sort();
}

} // namespace engine
