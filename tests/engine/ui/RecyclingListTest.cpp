#include "engine/ui/RecyclingList.h"

#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/PageTest.h"

using namespace engine;

namespace {

constexpr size_t kEntries = 100'000;
constexpr float kWindow = 600;
/// The rows that the window holds, with those kept on either side of it.
constexpr int kMostRows = 12;

/// A window 600 high on rows 100 high, 10 apart, filled with "Entry N".
class Recycling : public PageTest {
protected:
    Recycling() {
        open(R"(<scroll-list name="List" anchor="center" size="800 600" spacing="10" padding="0"/>
                <object active="false"><label name="Row" size="800 100"/></object>)");
    }

    RecyclingList& list() { return RecyclingList::on(at("Rows")); }
    ScrollArea& area() { return the<ScrollArea>("List"); }

    void show(size_t count, const std::function<float(size_t)>& heightOf = {}) {
        list().show(page->find("Row"), count, [this, heightOf](Object& row, size_t index, bool) {
            row.get<Text>()->format("Entry {}", index);
            if (heightOf)
                setLength(row, 1, heightOf(index));
            ++fills;
        });
        test.runFrames();
    }

    /// Rows made, whether they hold an entry or not.
    int made() {
        int rows = 0;
        for (const Object& child : at("Rows").children())
            rows += child.get<Text>() ? 1 : 0;
        return rows;
    }

    bool reads(std::string_view text) {
        return std::ranges::any_of(readableTexts(),
                                   [&](const TextReport& each) { return each.text == text; });
    }

    /// Each row where the list says its entry is, each next one 10 below it, within what floats
    /// tell apart ten million units down.
    void expectRowsInPlace() {
        constexpr float kNear = 1;
        std::optional<Rect> above;
        list().forEachRow([&](Object& row, size_t index) {
            const Rect bounds = canvasBounds(row);
            EXPECT_NEAR(bounds.max.y, list().boundsOf(index).max.y, kNear) << index;
            if (above)
                EXPECT_NEAR(above->min.y - bounds.max.y, 10, kNear) << index;
            above = bounds;
        });
    }

    int fills = 0;
};

TEST_F(Recycling, AHundredThousandEntriesTakeAWindowfulOfRowsToTheEnd) {
    show(kEntries);
    EXPECT_TRUE(reads("Entry 0"));
    EXPECT_LE(made(), kMostRows);
    EXPECT_LE(fills, kMostRows);

    // A fling toward the end fills a row or two a frame.
    area().velocity = {0, 6'000};
    for (int frame = 0; frame < 60; ++frame) {
        fills = 0;
        test.runFrames();
        EXPECT_LE(fills, 3) << frame;
        EXPECT_LE(made(), kMostRows);
    }
    expectRowsInPlace();
    const int rows = made();

    area().setPosition({0, 0});
    test.runFrames();
    EXPECT_TRUE(reads("Entry 99999"));
    EXPECT_FALSE(reads("Entry 0"));
    EXPECT_EQ(made(), rows);
    EXPECT_NEAR(at("Rows").size().y, kEntries * 110 - 10, 1);
}

TEST_F(Recycling, RowsOfManyHeightsFollowOneAnotherAndReachTheEnd) {
    show(kEntries, [](size_t index) { return 60 + float(index % 3) * 40; });
    drag({0, -200}, {0, 200});
    expectRowsInPlace();

    // The rows measured at the end move it, so the second jump lands on it.
    area().setPosition({0, 0});
    test.runFrames();
    area().setPosition({0, 0});
    test.runSeconds(1);
    expectRowsInPlace();
    const Rect last = list().boundsOf(kEntries - 1);
    EXPECT_NEAR(last.min.y, canvasBounds(at("Rows")).min.y, 1);
    EXPECT_NEAR(last.min.y, boundsOf("List").min.y, 1) << "the end rests at the window's foot";
    EXPECT_TRUE(reads("Entry 99999"));
}

TEST_F(Recycling, RowsTallerThanTheTemplateAboveTheWindowMoveNothingInIt) {
    show(kEntries, [](size_t) { return 150.0f; });
    area().setPosition({0, 0.5f});
    size_t seen = kEntries / 2; // Then the row at the window's top edge.
    while (list().boundsOf(seen).max.y < boundsOf("List").max.y)
        --seen;
    const float expected = list().boundsOf(seen).max.y;
    test.runFrames();
    list().forEachRow([&](Object& row, size_t index) {
        if (index == seen)
            EXPECT_NEAR(canvasBounds(row).max.y, expected, 1);
    });
}

TEST_F(Recycling, NewEntriesReplaceTheOldAndMoreJoinAtTheEnd) {
    show(kEntries);
    const int rows = made();
    show(3);
    EXPECT_TRUE(reads("Entry 2"));
    EXPECT_FALSE(reads("Entry 3"));
    EXPECT_EQ(made(), rows);
    EXPECT_NEAR(at("Rows").size().y, 3 * 110 - 10, 0.01);

    list().grow(9);
    test.runFrames();
    area().setPosition({0, 0});
    test.runFrames();
    EXPECT_TRUE(reads("Entry 8"));

    list().clear();
    test.runFrames();
    EXPECT_FALSE(reads("Entry 0") || reads("Entry 8"));
    EXPECT_LT(at("Rows").size().y, kWindow);
}

} // namespace
