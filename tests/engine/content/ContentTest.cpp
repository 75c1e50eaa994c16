/*
 * Declares XML content in a test world and checks what is built from it, or which complaint it
 * causes. The first tests expand templates and lay out objects; the next feeds in one mistake at a
 * time and looks for its place and wording. The last two write archives to a temporary folder and
 * open them as a Library, which must either work properly or throw Error.
 */
#include "engine/content/Node.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

struct Content : testing::Test, TestWorld {
    // A mistake may surface as an Error while declaring or as an entry in the list of problems;
    // both end up as text here. If nothing is found, at(0) throws std::out_of_range, which is not
    // caught, so the test fails.
    std::string complaintAbout(std::string_view declarations) {
        try {
            return declare(declarations).findProblems().at(0);
        } catch (const Error& error) {
            return error.what();
        }
    }
};

TEST_F(Content, PartsSlotsRepeatsStylesAndPlacesExpand) {
    // testGap uses testUnit before it is declared, so constants must not depend on their order: 5
    // * 2 gives 10. With count 3 the repeat runs i = 0, 1, 2, and the condition drops item1.
    Object& made = declare(R"xml(
        <constant name="testGap" value="${testUnit * 2}"/> <constant name="testUnit" value="5"/>
        <style name="test-heavy" amount="9"/>
        <define name="test-shelf" count="1" extra="">
          <object><Probe style="test-heavy" partner="$extra"/>
            <object name="inside">
              <repeat count="$count" as="i">
                <object name="item$i" pos="${i * testGap} 0" if="i != 1"/>
              </repeat>
              <slot/>
            </object>
          </object>
        </define>
        <into place="test.place" order="2"><object name="late"/></into>
        <into place="test.place"><object name="early"/></into>
        <template name="T">
          <test-shelf name="shelf" count="3" Probe.onSlide="Probe.SetAmount">
            <Needy probe="."/> <place name="test.place"/>
          </test-shelf>
        </template>)xml")
                       .loadTemplate("T");
    std::string names;
    for (const Object& child : made.find("inside")->children())
        names += child.name + ' ';
    // The repeated items come first, then what fills the slot. There "early", without an order,
    // precedes "late" with order 2, although it is declared after it.
    EXPECT_EQ(names, "item0 item2 early late ");
    EXPECT_EQ(made.find("item2")->localPosition().x, 20);

    Probe& probe = *made.find("shelf")->get<Needy>()->probe;
    EXPECT_EQ(probe.amount, 9);
    // The handler was attached where the part is used, not where it is defined; calling it must
    // reach the Probe inside and replace the 9 from the style.
    probe.onSlide(0.25f);
    EXPECT_EQ(probe.amount, 0.25f);
}

TEST_F(Content, AnchorsAndMarginsFollowTheParent) {
    Object& page = spawn(R"(<object size="1000 2000">
        <object name="bar" anchor="top wide" size="0 100" margin="40 20"/>
        <object name="corner" anchor="bottom right" size="50" margin="10"/></object>)");
    // Resizing after the spawn shows that the layout is worked out anew. The page's top is now at
    // y = 1500 and its right edge at x = 500.
    page.setSize({1000, 3000});
    // Width is 1000 less 40 on both sides. The position is that of the anchored edge, not the
    // centre: 1500 - 20 = 1480.
    EXPECT_EQ(page.find("bar")->size(), Vec2(920, 100));
    EXPECT_EQ(page.find("bar")->position(), Vec3(0, 1480, 0));
    EXPECT_EQ(page.find("corner")->position(), Vec3(490, -1490, 0));
}

TEST_F(Content, MistakesNameTheirFileAndLine) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"<Prob/>", "neither a class nor a part"},
        {"<Probe amout='1'/>", "has no field amout"},
        {"<Probe amount='much'/>", "not a number"},
        {"<Probe onPoke='Probe.Tock'/>", "has no handler Tock"},
        {"<Probe onPoke='Probe.SetAmount'/>", "needs an argument"},
        {"<Probe partner='nobody'/>", "no object named"},
        {"<Probe partner='@T'/>", "needs itself"},
        {"<Needy/>", "Needy.probe is not set"},
        {"<object pos='${1 +}'/>", "pos"},
        {"<object pos='$nothing'/>", "nothing is named"},
        {"<object colour='red'/>", "no attribute colour"},
        {"<object a=></object>", "attribute"},
    };
    for (const auto& [text, complaint] : mistakes)
        EXPECT_THAT(complaintAbout(fmt::format("<template name='T'>\n{}</template>", text)),
                    AllOf(HasSubstr("test.xml:2"), HasSubstr(complaint)));
}

TEST_F(Content, DamagedArchiveGivesAnErrorWhereverItIsHit) {
    const Node node{.tag = "template", .children = {{.tag = "Probe"}, {.tag = "object"}}};
    Archive::write(folder / "good", {{"template/T", node.toBytes()}});
    const std::string good = readFile(folder / "good");
    // Damages the archive at each offset in two ways: one byte changed, and everything from there
    // on cut off. At offset 0 the cut leaves an empty file.
    for (size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 0x55;
        for (const std::string& bytes : {flipped, good.substr(0, at)}) {
            writeFile(folder / "bad", bytes);
            try {
                // Damage may go unnoticed only if the template still loads with its one child
                // object. An exception of another type fails the test.
                EXPECT_EQ(Library(folder / "bad").loadTemplate("T").childCount(), 1);
            } catch (const Error&) {
                continue;
            }
        }
    }
}

TEST_F(Content, ArchiveCannotNameAPathOutsideItself) {
    for (const char* name : {"../escape", "/etc/escape", "model/../../escape"}) {
        // Writing accepts such names; it is opening the archive that must refuse them.
        Archive::write(folder / "bundle", {{name, "x"}});
        EXPECT_THROW(Library(folder / "bundle"), Error) << name;
    }
}

} // namespace
