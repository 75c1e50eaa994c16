/*
 * Lays out short texts in one label and checks the resulting lines, glyphs, colours and font size.
 * Most tests go through a helper that sizes the label, sets its text and hands back the layout by
 * reference, so values to be compared across two texts are copied first. The last test replaces
 * the page to check texts looked up by key.
 */
#include "engine/ui/Text.h"

#include "engine/ui/text/Face.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Texts : public PageTest {
protected:
    Texts() { open(R"(<label name="Label" fontSize="40"/>)"); }

    Text& label() { return the<Text>("Label"); }
    const TextLayout& set(std::string_view text, Vec2 box = {1000, 1000}) {
        at("Label").setSize(box);
        label().setText(text);
        return label().layout();
    }
};

TEST_F(Texts, LinesBreakBetweenWordsAndShrinkRatherThanBeCutOff) {
    struct Case {
        std::string text;
        Vec2 box;
        int lines;
        bool shrinks;
    };
    // At size 40, a blank line counts as a line and so does an empty text. A single long word
    // shrinks to stay whole, but thirty W's are both shrunk and broken inside the word. Japanese
    // breaks without spaces.
    const Case cases[] = {
        {"one two three", {1000, 48}, 1, false},     {"one two three", {200, 200}, 2, false},
        {"one two three", {200, 40}, 1, true},       {"one\n\ntwo", {1000, 200}, 3, false},
        {"Benachrichtigungen", {200, 200}, 1, true}, {"コインを集めて走ろう", {200, 200}, 2, false},
        {std::string(30, 'W'), {200, 200}, 3, true}, {"", {200, 200}, 1, false},
        {"one\r\ntwo", {1000, 200}, 2, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        const TextLayout& layout = set(each.text, each.box);
        EXPECT_EQ(layout.lineCount, each.lines);
        EXPECT_EQ(layout.fontSize < 40, each.shrinks);
        EXPECT_LE(layout.extent.x, each.box.x + 0.1f);
        EXPECT_FALSE(layout.overflows);
    }
    EXPECT_TRUE(set(std::string(400, 'W'), {200, 40}).overflows);
    EXPECT_EQ(set("one\r\ntwo").glyphs.size(), 6u) << "the return is no letter";
}

TEST_F(Texts, KoreanBreaksBetweenWordsOnly) {
    const auto& glyphs = set("친구에게 공유하고", {240, 200}).glyphs;
    // Takes a letter's index in the text, not its place among the glyphs. A smaller y is lower
    // down.
    const auto heightOf = [&](size_t letter) {
        return std::ranges::find(glyphs, letter, &TextLayout::Glyph::letter)->pen.y;
    };
    EXPECT_LT(heightOf(5), heightOf(0)); // The second word starts the second line whole.
    EXPECT_EQ(heightOf(8), heightOf(5));
}

TEST_F(Texts, ArabicJoinsAndRunsRightToLeftAroundItsDigits) {
    std::vector<size_t> order;
    for (const TextLayout::Glyph& glyph : set("لم 25 مع").glyphs)
        order.push_back(glyph.letter);
    // Glyphs come in order from left to right on the screen, so the letters run backwards, while
    // the digits 3 and 4 keep their reading order.
    EXPECT_THAT(order, ElementsAre(7, 6, 5, 3, 4, 2, 1, 0));
    const unsigned alone = set("م").glyphs.at(0).index;
    // Glyph 1 is the right-hand one, the same first letter as before, now in its joined form.
    EXPECT_NE(set("مع").glyphs.at(1).index, alone);
}

TEST_F(Texts, AFlagOrAFamilyIsOneColouredGlyph) {
    // Each of these is several code points: paired letters, joined people, a skin tone, a
    // variation selector.
    for (const char* emoji : {"🇧🇷", "👨‍👩‍👧", "👍🏽", "❤️"}) {
        const TextLayout& layout = set(emoji);
        ASSERT_EQ(layout.glyphs.size(), 1u) << emoji;
        EXPECT_TRUE(layout.glyphs[0].face->isColored());
        EXPECT_NEAR(layout.extent.x, 50, 5);
    }
    EXPECT_TRUE(set("\U0010fffd").lacksGlyph);
    // Five bytes give four glyphs: the broken sequence e3 81 does not count as two letters.
    EXPECT_EQ(set("a\xff\xe3\x81z").glyphs.size(), 4u);
}

TEST_F(Texts, ColourTagsNestAndAnythingElseStaysAsWritten) {
    const auto& glyphs = set("<color=#f00>a<color=#00f>b</color>c</color>d").glyphs;
    EXPECT_EQ(glyphs.at(1).color, Color::rgb(0x0000ff));
    // Closing the inner tag returns to the outer red; after the outer one, no colour is set at
    // all.
    EXPECT_EQ(glyphs.at(2).color, Color::rgb(0xff0000));
    EXPECT_FALSE(glyphs.at(3).color);
    for (const char* plain : {"1 < 2 </color>", "<color=#12>x", "<color=>", "<color=#fff"}) {
        set(plain);
        EXPECT_EQ(label().plainText(), plain);
    }
    label().tags = false;
    EXPECT_EQ(set("<color=red>").glyphs.size(), 11u);
}

TEST_F(Texts, AKeyFollowsTheLocaleUntilCodeSetsAText) {
    test.declare(R"(<strings><text key="Test/Run" all="Run" de="Lauf"/></strings>)");
    open(R"(<label name="Label" key="Test/Run"/>)");
    service<StringTable>().setLocale(Locale::German);
    test.runFrames();
    EXPECT_EQ(label().text, "Lauf");
    // Setting a text from code cuts the tie to the key, so the next change of locale must not
    // bring back "Run".
    label().format("{} m", 12);
    service<StringTable>().setLocale(Locale::English);
    test.runFrames();
    EXPECT_EQ(label().text, "12 m");
    EXPECT_THROW(open(R"(<label key="Test/Missing"/>)"), Error);
}

} // namespace
