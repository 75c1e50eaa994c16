/*
 * Checks what reaches the screen, mostly by capturing a frame and comparing single pixels at
 * canvas points. draw() opens a page and takes the picture; a test that changes something after
 * open() calls snap() itself, since colorAt() reads only the last capture. Other tests count draw
 * calls, expect errors or inspect the text layout.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;

namespace {

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};

class Drawing : public PageTest {
protected:
    void draw(std::string_view contents) {
        open(contents);
        snap();
    }
    void snap() { frame_ = service<Renderer>().capture().flipped(); }
    Rgba colorAt(Vec2 point) const {
        const Pixels pixel = canvasToPixels(point);
        return frame_.at(pixel.x, pixel.y);
    }

private:
    Picture frame_;
};

TEST_F(Drawing, ImagesAreSlicedFilledRoundedAndMasked) {
    test.declare(R"(<sprite name="test-frame" border="20"><svg viewBox="0 0 60 60">
                      <rect width="60" height="60" fill="#f00"/>
                      <rect x="10" y="10" width="40" height="40" fill="#00f"/>
                    </svg></sprite>)");
    draw(R"(<object pos="0 700" size="800 200"><Image sprite="test-frame"/></object>
            <object pos="0 300" size="200"><Image color="#f00" fillFrom="Clockwise" fillAmount="0.75"/></object>
            <object size="200"><Image sprite="test-frame" radius="100"/></object>
            <object pos="0 -400" size="100"><Mask/><object size="400"><Image color="#f00"/></object></object>)");
    // The sliced frame keeps its 10 units of red at 800 wide, so 20 in is blue; stretched, the red
    // would be 133 wide. The clockwise fill of 0.75 leaves the top left quarter empty. {85, 85} is
    // 120 from the centre, outside the radius of 100, and the mask ends at x = 50.
    const std::pair<Vec2, Rgba> expected[] = {
        {{-396, 700}, kRed}, {{-380, 700}, kBlue}, {{50, 360}, kRed},
        {{-50, 240}, kRed},  {{-50, 360}, kBlack}, {{0, 80}, kBlue},
        {{85, 85}, kBlack},  {{40, -400}, kRed},   {{60, -400}, kBlack},
    };
    for (const auto& [point, color] : expected)
        EXPECT_EQ(colorAt(point), color) << point.x << ' ' << point.y;
}

TEST_F(Drawing, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    Picture stripes({256, 256});
    for (int y = 0; y < stripes.height(); ++y)
        for (int x = 0; x < stripes.width(); ++x)
            stripes.at(x, y) = x % 2 == 0 ? kRed : kBlue;
    open(R"(<object name="small" size="40"><Image/></object>)");
    the<Image>("small").sprite = Sprite::fromPicture(stripes);
    snap();
    const Rgba drawn = colorAt({0, 0});
    // Equal parts of red and blue give 127.5 in each channel, while a single sampled pixel would
    // give 0 or 255.
    EXPECT_NEAR(drawn.r, 128, 16) << "neither one stripe nor a missing level's black";
    EXPECT_NEAR(drawn.b, 128, 16);
}

TEST_F(Drawing, RowsShareDrawCallsButKeepTheirOrderAndACoveredPageIsSkipped) {
    draw(R"(<v-stack anchor="fill"><repeat count="10">
              <list-row><label text="Row"/><object size="60"><Image color="#f00"/></object></list-row>
            </repeat></v-stack>)");
    // Ten rows with a label and an image each would need at least 20 calls if drawn one by one.
    EXPECT_EQ(service<Renderer>().stats().drawCalls, 3);
    // The first row's centre is 72 below the top edge at 960 and each next one 168 lower, so the
    // tenth is at -624.
    EXPECT_EQ(colorAt({0, 960 - 72 - 9 * 168}), kRed);

    // The rows are still there, as draw() does not destroy the page before; the backdrop covers
    // them.
    draw("<backdrop/>");
    EXPECT_EQ(service<Renderer>().stats().drawCalls, 1);
}

TEST_F(Drawing, ASpriteThatWouldNotShowIsRefused) {
    EXPECT_THROW(test.declare(R"(<sprite name="x"><svg viewBox="0 0 9 9"><use/></svg></sprite>)"),
                 Error);
    EXPECT_THROW(open(R"(<icon sprite="icon:no-such-icon"/>)"), Error);
}

TEST_F(Drawing, TheGalleryIsLegibleInEveryScriptAndOnEveryDisplay) {
    Object& gallery = instantiate(service<Library>().loadTemplate("WidgetGallery"));
    // The canvas stays 1080 wide, so these displays give it heights of 1920 and 2520.
    for (const Vec2 size : {Vec2(540, 960), Vec2(540, 1260)}) {
        service<Display>().size = size;
        test.runFrames();
        service<Renderer>().drawUnseen();
        for (const Ref<Text>& text : gallery.getAllBelow<Text>()) {
            EXPECT_FALSE(text->layout().overflows || text->layout().lacksGlyph) << text->text;
            EXPECT_GE(text->layout().fontSize, 32) << text->text;
        }
        EXPECT_TRUE(reachControl("Buy3").object);
    }
}

} // namespace
