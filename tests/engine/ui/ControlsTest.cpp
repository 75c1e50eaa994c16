/*
 * Checks which control a press, a drag, a key or typed text reaches, and what that control does
 * with it. Tests open a page of markup, listen through the page's owner and play touches at canvas
 * points, with a frame run after each touch. The centre of the canvas is {0, 0} and y grows
 * upward.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/PointerArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Controls : public PageTest {
protected:
    void countClicks() {
        // Looks the button up in the current page, so it must be called again after each open().
        the<Button>("Go").onClick.listen(owner(), [this] { ++clicks; });
    }

    int clicks = 0;
};

TEST_F(Controls, APressReachesAButtonOnlyWhenNothingIsInItsWay) {
    const std::string go = R"(<pill-button name="Go"/>)";
    const std::string sheet = R"(<Image color="$dim"/></object>)";
    const auto inside = [&](const std::string& component) {
        // The parent's 200 and the button's -200 cancel out, so the button is at the tapped
        // centre, yet outside its parent's box from 150 to 250. That is why a mask on the parent
        // keeps the press away.
        return R"(<object size="100" pos="200 0">)" + component +
               R"(<pill-button name="Go" pos="-200 0"/></object>)";
    };
    // Later siblings lie in front, so a full sheet after the button blocks it. A sheet placed
    // before it blocks too if its Canvas has order 5.
    const std::pair<std::string, bool> cases[] = {
        {go, true},
        {go + R"(<object anchor="fill">)" + sheet, false},
        {go + R"(<object anchor="fill" scale="0">)" + sheet, true},
        {go + R"(<icon sprite="sign-tick" size="900"/><label size="900" text="Over"/>)", true},
        {R"(<object anchor="fill"><Canvas order="5"/>)" + sheet + go, false},
        {go + R"(<object anchor="fill"><Canvas enabled="false"/>)" + sheet, true},
        {go + R"(<object anchor="fill"><CanvasGroup blocksPointer="false"/>)" + sheet, true},
        {R"(<pill-button name="Go" interactable="false"/>)", false},
        {inside(R"(<CanvasGroup interactable="false"/>)"), false},
        {inside(R"(<CanvasGroup alpha="0"/>)"), false},
        {inside("<Mask/>"), false},
    };
    for (const auto& [contents, isReached] : cases) {
        open(contents);
        countClicks();
        tap({0, 0});
        // The bool counts as 0 or 1, so a doubled click fails too. The exchange resets the count
        // for the next case.
        EXPECT_EQ(std::exchange(clicks, 0), isReached) << contents;
        page->destroy();
    }
}

TEST_F(Controls, AClickNeedsThePressToEndOnTheButtonWhileItShows) {
    open(R"(<pill-button name="Go"/>)");
    countClicks();
    drag({0, 0}, {0, 400});
    touch(Kind::Down, {0, 0});
    touch(Kind::Cancel, {0, 0});
    touch(Kind::Down, {0, 0});
    page->get<Canvas>()->setEnabled(false);
    touch(Kind::Up, {0, 0});
    EXPECT_EQ(clicks, 0);

    page->get<Canvas>()->setEnabled(true);
    the<Button>("Go").onClick.listen(owner(), [&] { page->destroy(); });
    // Moves but ends on the button, so it clicks once. The listener then destroys the page, and
    // the tap after it finds nothing.
    drag({0, 0}, {100, 0});
    tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, OfTwoPopupsTheOneShownLastIsInFront) {
    const auto popup = [&](std::string_view name) -> Object& {
        return test.spawn(fmt::format(
            R"(<popup-frame motion="false"><pill-button name="{}"/></popup-frame>)", name));
    };
    Canvas& first = *popup("First").get<Canvas>();
    popup("Second");
    EXPECT_FALSE(reachControl("First").object);
    first.setEnabled(false);
    // Showing it again puts it in front, though it was created first.
    first.setEnabled(true);
    EXPECT_TRUE(reachControl("First").object);
    EXPECT_FALSE(reachControl("Second").object);
}

TEST_F(Controls, KeyGesturesPassOverButtonsToTheAreaAroundThem) {
    open(R"(<object name="Area" anchor="fill"><PointerArea/><pill-button name="Go"/></object>)");
    countClicks();
    auto& area = the<PointerArea>("Area");
    std::vector<Vec2> downs;
    area.onDown.listen(owner(), [&] { downs.push_back(area.localPosition()); });

    tap({20, 0}, true);
    EXPECT_EQ(clicks, 0);
    drag({40, 0}, {200, 0}); // A finger's drag is taken over from the button.
    EXPECT_EQ(clicks, 0);
    tap({60, 0});
    EXPECT_EQ(clicks, 1);
    // The tap at 60 is absent, as the button took it. The drag reports its start at 40, not the
    // point where the area took over.
    EXPECT_THAT(downs, ElementsAre(Vec2(20, 0), Vec2(40, 0)));
    EXPECT_FALSE(area.isPressed());
}

TEST_F(Controls, ExactlyOneTabStaysOn) {
    open(R"(<tab-bar><tab name="A" isOn="true"/><tab name="B"/></tab-bar>)");
    std::vector<bool> changes;
    the<Toggle>("B").onChange.listen(owner(), [&](bool isOn) { changes.push_back(isOn); });
    tap(boundsOf("B").center());
    tap(boundsOf("B").center());
    EXPECT_FALSE(the<Toggle>("A").whenOn->isActive());
    EXPECT_TRUE(the<Toggle>("B").whenOn->isActive());
    tap(boundsOf("A").center());
    // Three taps but two changes: the second tap on B, which is already on, raises nothing.
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    open(R"(<slider name="Age" size="480 120" min="10" max="50" value="10" wholeNumbers="true"/>)");
    auto& slider = the<Slider>("Age");
    tap({103, 0});
    // The track runs from -200 to 200, so 103 is 0.7575 of it, or 40.3, which rounds to 40. Fill
    // and knob follow the rounded value: 0.75 and x = 100.
    EXPECT_EQ(slider.value, 40);
    EXPECT_EQ(slider.fill->fillAmount, 0.75f);
    EXPECT_EQ(boundsOf("knob").center().x, 100);
    drag({0, 0}, {-530, 300});
    EXPECT_EQ(slider.value, 10);
}

TEST_F(Controls, AFieldTakesWholeCharactersWhileItHasTheKeyboard) {
    open(R"(<text-field name="Name" maxLength="4"/>)");
    const TextInput& field = the<TextInput>("Name");
    const auto type = [&](std::string_view text) {
        service<Input>().pushText(text);
        test.runFrames();
    };
    type("early");
    tap({0, 0});
    type("é\n日😀жx");
    // The line break is left out, and the limit of 4 counts characters, not their 11 bytes, so
    // only x is cut off.
    EXPECT_EQ(field.text, "é日😀ж");
    service<Input>().pushKey(Key::Backspace, true);
    // Types nothing, but runs the frame that handles the key.
    type("");
    page->get<Canvas>()->setEnabled(false);
    type("z");
    EXPECT_EQ(field.text, "é日😀");
}

} // namespace
