/*
 * Checks where layouts put their children, by bounds in canvas units around the centre, with y
 * growing upward. Tests open markup and compare rectangles worked out by hand. Changes made after
 * that need a frame or rebuildLayout() before the bounds follow.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;

namespace {

using Layouts = PageTest;

TEST_F(Layouts, ACanvasIs1080WideAndAsTallAsTheDisplay) {
    open(R"(<object name="Foot" anchor="bottom wide" size="0 100"/>)");
    EXPECT_EQ(boundsOf("Foot"), (Rect{{-540, -960}, {540, -860}}));
    service<Display>().size = {270, 630};
    test.runFrames();
    // 1080 / 270 is 4 units a pixel, so 630 pixels make 2520 units, or 1260 to each side of the
    // centre.
    EXPECT_EQ(boundsOf("Foot"), (Rect{{-540, -1260}, {540, -1160}}));
}

TEST_F(Layouts, AColumnFitsItsChildrenAndClosesTheGapsOfThoseThatGo) {
    open(
        R"(<v-stack name="List" pivot="0.5 1" size="400 0" spacing="10" padding="0 20" align="left" fit="true">
              <object name="A" size="100 50"/><object name="B" size="100 60"/>
              <object size="900"><LayoutItem ignore="true"/></object>
              <object name="C" anchor="wide" size="-40 70"/>
            </v-stack>)");
    // 20 + 50 + 10 + 60 + 10 + 70 + 20: the ignored child adds neither height nor spacing.
    EXPECT_EQ(at("List").size().y, 240);
    EXPECT_EQ(boundsOf("A"), (Rect{{-200, -70}, {-100, -20}}));
    EXPECT_EQ(boundsOf("C"), (Rect{{-180, -220}, {180, -150}}));

    at("A").setActive(false);
    at("B").destroy();
    rebuildLayout(at("List"));
    // C moves up to the padding at -20, with no spacing left for the two that went.
    EXPECT_EQ(boundsOf("C"), (Rect{{-180, -90}, {180, -20}}));
}

TEST_F(Layouts, ARowGivesWhatIsLeftToTheChildThatGrows) {
    open(R"(<h-stack size="600 100" spacing="20">
              <object size="100"/><object name="Rest" size="0 40"><LayoutItem grow="1"/></object>
            </h-stack>)");
    // 600 - 100 - 20 leaves 480, from -180 to 300.
    EXPECT_EQ(boundsOf("Rest"), (Rect{{-180, -20}, {300, 20}}));
}

TEST_F(Layouts, NestedLayoutsAndWrappedTextSettleInOneFrame) {
    open(R"(<v-stack name="List" pivot="0.5 1" size="340 0" spacing="0" fit="true">
              <cell-grid anchor="wide" cell="100 50" spacing="20" fit="true">
                <repeat count="4" as="i"><object name="Cell$i"/></repeat>
              </cell-grid>
              <label name="Note" anchor="wide" size="0" fit="Height" text="Several words that need two lines"/>
            </v-stack>)");
    // Three cells and two gaps fill 340, so the fourth, Cell3, starts a second row at -70 and the
    // grid is 120 high.
    EXPECT_EQ(boundsOf("Cell3"), (Rect{{-170, -120}, {-70, -70}}));
    const int lines = the<Text>("Note").layout().lineCount;
    EXPECT_GT(lines, 1);
    EXPECT_NEAR(at("List").size().y, 120 + 48 * lines, 0.01);
}

TEST_F(Layouts, AChildMayBeAnimatedAndAHiddenPageIsLeftAlone) {
    open(
        R"(<h-stack size="200 100" spacing="0"><object name="A" size="100"/><object name="B" size="100"/></h-stack>)");
    at("A").translate({0, 30, 0});
    test.runFrames();
    // The layout does not undo the move while nothing else in the row changes.
    EXPECT_EQ(boundsOf("A").center(), Vec2(-50, 30));

    page->get<Canvas>()->setEnabled(false);
    at("B").setActive(false);
    test.runFrames();
    // B's leaving has no effect while the canvas is off. Once it is on, A is alone in the centre
    // and its move by 30 is gone.
    EXPECT_EQ(boundsOf("A").center(), Vec2(-50, 30));
    page->get<Canvas>()->setEnabled(true);
    test.runFrames();
    EXPECT_EQ(boundsOf("A").center(), Vec2(0, 0));
}

} // namespace
