/*
 * Renders small worlds without showing them and judges the result by its pixels or by the counts
 * of draw calls and triangles. Most counts are differences: a test draws once without a thing and
 * once with it, so the rest of the scene cancels out. Each test has a `TestWorld` of its own,
 * whose services the helpers reach, so one must exist before they are called.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/Particles.h"
#include "engine/render/Scenery.h"
#include "engine/render/Window.h"
#include "engine/render/particles/ParticleLook.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr Rgba kRed{255, 0, 0, 255};

Object& bring(std::string_view name) {
    return instantiate(service<Library>().loadTemplate(name));
}

FrameStats drawn() {
    service<Renderer>().drawUnseen();
    return service<Renderer>().stats();
}

Picture fixtureAfter(float seconds) {
    TestWorld test;
    // Set before anything is drawn, as the captured picture takes its size from the display.
    service<Display>().size = {180, 320};
    bring("RoadFixture");
    bring("Fixture.Figure");
    test.runSeconds(seconds);
    // `fixtureAfter` runs three times in one test, so a window opened for one capture must not
    // outlive its world.
    EXPECT_FALSE(Window::exists()) << "simulating needs no context";
    return service<Renderer>().capture();
}

TEST(Renderer, TheSameMomentGivesTheSameFrame) {
    const Picture first = fixtureAfter(0.5f);
    EXPECT_TRUE(first == fixtureAfter(0.5f));
    // Shows that the scene does move, without which the equality above would prove nothing.
    EXPECT_FALSE(first == fixtureAfter(0.6f));
}

TEST(Renderer, ACrowdTakesFewDrawCallsAndWhatIsBehindTakesNone) {
    TestWorld test;
    Object& road = bring("RoadFixture");
    const FrameStats empty = drawn();
    for (int i = 0; i < 40; ++i)
        bring("Fixture.Figure").setPosition({0, 0, 5 + i});
    const FrameStats crowded = drawn();
    // Forty figures may add four calls at most, so they have to share them. The triangles must
    // still grow by more than 500 a figure, which shows that the crowd is really drawn.
    EXPECT_LE(crowded.drawCalls, empty.drawCalls + 4);
    EXPECT_GT(crowded.triangles, empty.triangles + 20'000);

    road.find("Camera")->setPosition({0, 9, 400});
    EXPECT_EQ(drawn().drawCalls, 2) << "the sky and its clouds alone";
    EXPECT_EQ(bring("RoadFixture").getBelow<Scenery>()->merged.sections,
              road.getBelow<Scenery>()->merged.sections);
}

TEST(Renderer, OneLongPieceOfSceneryIsDrawnOnlyWhereTheViewReachesInOneCall) {
    TestWorld test;
    Object& road = bring("RoadFixture");
    const int fence = service<Library>().load<Model>("Fixture.Fence")->triangleCount();
    const auto fenceSent = [&] {
        const FrameStats without = drawn();
        Object& fenceObject = bring("FenceFixture");
        const FrameStats with = drawn();
        fenceObject.destroy();
        // Destruction takes effect with the frame. Without it the old fence would still count in
        // the next measurement's `without`.
        test.runFrames(1);
        return FrameStats{with.drawCalls - without.drawCalls, with.triangles - without.triangles};
    };
    // It runs from 200 behind to 590 ahead, and the fog ends 260 ahead.
    const FrameStats ahead = fenceSent();
    // About 260 of the fence's 790 units lie between the camera and the end of the fog. That is a
    // third, between the two bounds.
    EXPECT_GT(ahead.triangles, fence / 4);
    EXPECT_LT(ahead.triangles, fence / 2);
    EXPECT_EQ(ahead.drawCalls, 1);
    road.find("Camera")->setRotation(fromEuler({14, 90, 0}));
    EXPECT_LT(fenceSent().triangles, ahead.triangles / 2) << "looking aside sees the near posts";
}

TEST(Renderer, ThingsAppearWhereTheCameraSaysOnTheDisplayAndInATarget) {
    TestWorld test;
    test.declare("<model name='Dot'><sphere radius='2' color='#f00' glow='1'/></model>");
    Camera& camera = *test.spawn("<object><Camera bend='8 -9'/></object>").get<Camera>();
    const Vec3 place = test.spawn("<object pos='2 -6 120'><Mesh model='Dot'/></object>").position();
    const auto colorThere = [&](const Picture& picture) {
        const Pixels at = camera.worldToScreen(place);
        // `worldToScreen` counts y from the bottom and a picture counts its rows from the top.
        return picture.at(at.x, picture.height() - at.y);
    };
    EXPECT_EQ(colorThere(service<Renderer>().capture()), kRed);

    const float across = camera.worldToScreen(place).x;
    service<Display>().size = {540, 1260};
    EXPECT_NEAR(camera.worldToScreen(place).x, across, 0.01f)
        << "a taller display shows as much across";

    // With a target set, the same `worldToScreen` call has to answer in the target's 300 by 300
    // pixels. `colorThere` relies on this when it looks the place up again.
    camera.target = std::make_shared<RenderTarget>(Pixels(300, 300));
    drawn();
    EXPECT_EQ(colorThere(camera.target->read()), kRed);
    // The sphere was given no layer and so is in Default, which this mask leaves out.
    camera.layers = LayerMask::parse("all -Default");
    drawn();
    EXPECT_NE(colorThere(camera.target->read()), kRed);
}

TEST(ModelView, ShowsItsChildrenInThePageAndNowhereElse) {
    TestWorld test;
    test.declare("<model name='Dot'><sphere radius='1' color='#f00' glow='1'/></model>");
    test.spawn("<object pos='0 0 -3'><Camera clear='Color' background='#00f'/></object>");
    Object& page = test.spawn(R"(<object><Canvas/><object anchor='top left' size='400 400'>
        <ModelView eye='0 0 -9' target='0 0 0'/><object pos='0 1 0'><Mesh model='Dot'/></object>
        </object></object>)");
    test.runFrames();
    const Picture shown = service<Renderer>().capture();
    // The sphere sits one unit above the point that the view looks at, so it covers a pixel in the
    // upper part, while the lower one shows the blue of the world's camera.
    EXPECT_EQ(shown.at(100, 60), kRed);
    EXPECT_EQ(shown.at(100, 140), Rgba(0, 0, 255, 255));
    page.get<Canvas>()->setEnabled(false);
    // The model under the `ModelView` belongs to that view alone. If the world's camera drew it
    // too, triangles would remain here.
    EXPECT_EQ(drawn().triangles, 0);
    test.spawn("<object><Mesh model='Dot'/></object>").setParentKeepingWorld(page);
    EXPECT_GT(drawn().triangles, 0) << "a canvas that is off hides its UI only";
}

TEST(Particles, PlayUntilTheLastOneEndsOnTheirOwnClock) {
    TestWorld test;
    Object& effect = test.spawn(R"(<object><Particles burst='5' life='0.5' playOnEnable='false'/>
        <object><Particles rate='20' duration='0.5' life='0.5' realTime='true' playOnEnable='false'/></object>
        </object>)");
    Particles& burst = *effect.get<Particles>();
    Particles& stream = *effect.child(0).get<Particles>();
    EXPECT_FALSE(burst.isPlaying());
    burst.play();
    // Stops the world's clock but not the real one. The child stream emits for 0.5 s and its last
    // particle lives 0.5 s more, so it plays at 0.9 s and is over at 1.1 s. The burst has used
    // none of its life and needs another 0.5 s once the clock runs again.
    Time::setScale(0);
    test.runSeconds(0.9f);
    EXPECT_TRUE(stream.isPlaying());
    test.runSeconds(0.2f);
    EXPECT_FALSE(stream.isPlaying());
    EXPECT_TRUE(burst.isPlaying());
    Time::setScale(1);
    test.runSeconds(0.6f);
    EXPECT_FALSE(burst.isPlaying());
}

TEST(Particles, OnlyThoseThatTheCameraCanSeeAreDrawn) {
    TestWorld test;
    test.spawn("<object><Camera fogStart='10' fogEnd='50'/></object>");
    const int nothing = drawn().triangles;
    // 400 particles over a depth of 400 make about one a unit, on both sides of the camera. Some
    // 50 lie ahead of it and before the end of the fog, well inside the bounds below.
    test.spawn("<object><Particles burst='400' life='9 9' speed='0 0' box='4 4 400'/></object>");
    test.runFrames();
    const int each = shapeOf(ParticleLook::Spark).triangleCount();
    const int shown = (drawn().triangles - nothing) / each;
    EXPECT_GT(shown, 10) << "those ahead, nearer than the end of the fog";
    EXPECT_LT(shown, 100) << "not those behind the camera or in the fog";
}

TEST(Particles, ThoseLeftInTheWorldAreSeenWhenTheirEmitterIsFarAway) {
    TestWorld test;
    test.spawn("<object><Camera fogStart='10' fogEnd='50'/></object>");
    const int nothing = drawn().triangles;
    Object& emitter = test.spawn("<object pos='0 0 5'><Particles burst='1' life='9 9' speed='0 0' "
                                 "worldSpace='true'/></object>");
    // The burst has to be born at z = 5 before its emitter leaves. The particle stays there, so a
    // test of the emitter's own place, far beyond the fog, would wrongly hide it.
    test.runFrames();
    emitter.setPosition({0, 0, 500});
    test.runFrames();
    EXPECT_EQ(drawn().triangles - nothing, shapeOf(ParticleLook::Spark).triangleCount());
}

TEST(Particles, FarOnesAreRoundedWithFewerCorners) {
    TestWorld test;
    test.spawn("<object><Camera fogStart='100' fogEnd='300'/></object>");
    const int nothing = drawn().triangles;
    Object& glow =
        test.spawn("<object><Particles look='Glow' burst='1' life='9 9' speed='0 0'/></object>");
    // The particle is not in world space, so it follows its emitter, and the same one is measured
    // at both distances.
    const auto trianglesAt = [&](float distance) {
        glow.setPosition({0, 0, distance});
        test.runFrames();
        return drawn().triangles - nothing;
    };
    EXPECT_EQ(trianglesAt(5), shapeOf(ParticleLook::Glow).triangleCount());
    EXPECT_EQ(trianglesAt(150), shapeOf(ParticleLook::Glow, true).triangleCount());
    EXPECT_LT(shapeOf(ParticleLook::Glow, true).triangleCount(),
              shapeOf(ParticleLook::Glow).triangleCount());
}

} // namespace
