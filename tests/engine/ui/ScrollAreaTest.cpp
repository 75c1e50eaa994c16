/*
 * Drives a vertical scroll list that holds a sideways one, using simulated touches and wheel
 * steps, and runs the test world on until coasting and springing back settle. The expected numbers
 * use canvas coordinates with the origin in the middle of the window and y pointing up.
 */
#include "engine/ui/ScrollArea.h"

#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;

namespace {

/// A window 600 high on 2000 of content: a shelf that scrolls sideways, then nine buttons.
class Scrolling : public PageTest {
protected:
    // The content is 200 + 9 * 200 = 2000 high, which leaves 1400 to scroll. At first the shelf
    // covers y 300 to 100 and Row0 covers 100 to -100, so a touch at the origin lands on Row0.
    Scrolling() {
        open(R"(<scroll-list name="List" anchor="center" size="800 600" spacing="0" padding="0">
                  <scroll-row name="Shelf" size="0 200"><object size="3000 200"/></scroll-row>
                  <repeat count="9" as="i"><pill-button name="Row$i" text="Row $i" size="800 200"/></repeat>
                </scroll-list>)");
    }

    ScrollArea& list() { return the<ScrollArea>("List"); }
    float travelled() { return at("Rows").anchoredPosition().y; }
};

TEST_F(Scrolling, ADragThatBeginsOnAButtonScrollsCoastsAndClicksNothing) {
    the<Button>("Row0").onClick.listen(owner(), [] { ADD_FAILURE(); });
    float reported = 1;
    list().onScroll.listen(owner(), [&](Vec2 position) { reported = position.y; });
    pull({0, 0}, {0, 100});
    EXPECT_NEAR(travelled(), 100, 0.1);
    touch(Kind::Up, {0, 100});
    test.runSeconds(4);
    EXPECT_GT(travelled(), 300);
    EXPECT_EQ(list().velocity, Vec2(0));
    // Position falls from 1 at the top to 0 at the bottom: 350 travelled is reported as 0.75.
    EXPECT_NEAR(reported, 1 - travelled() / 1400, 0.001);
}

TEST_F(Scrolling, ItGivesAtBothEndsAndSpringsBack) {
    pull({0, 0}, {0, -400});
    EXPECT_THAT(travelled(), testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    touch(Kind::Up, {0, -400});
    test.runSeconds(2);
    EXPECT_EQ(list().position().y, 1);

    list().velocity = {0, 9000};
    test.runSeconds(3);
    EXPECT_EQ(list().position().y, 0);
    EXPECT_EQ(travelled(), 1400);
}

TEST_F(Scrolling, NestedAreasEachTakeTheirOwnDirection) {
    drag({0, 200}, {-300, 220}, true);
    EXPECT_GT(the<ScrollArea>("Shelf").position().x, 0.1);
    EXPECT_EQ(travelled(), 0);

    service<Input>().pushWheel(-0.5f);
    test.runFrames();
    EXPECT_EQ(travelled(), 80);
    // The wheel has raised the shelf to y 180 to 380, so this touch still lands on it, yet the
    // upright drag goes to the list: 80 + 100 = 180.
    pull({0, 250}, {10, 350});
    EXPECT_NEAR(travelled(), 180, 0.1);
}

TEST_F(Scrolling, ToolsSeeWhatShowsAndCanReachTheRest) {
    EXPECT_THAT(readableTexts(), testing::SizeIs(2));
    const ControlReport last = reachControl("Row 8");
    EXPECT_EQ(last.name, "Row8");
    // At the end of the list the last row covers y -100 to -300, hence the middle at -200.
    EXPECT_EQ(pixelsToCanvas(last.pixel), Vec2(0, -200));
}

} // namespace
