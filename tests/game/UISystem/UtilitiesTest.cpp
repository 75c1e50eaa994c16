/*
 * Covers the small helpers that pages rely on: singletons, the object pool, list snapping, colour,
 * number and text functions, the debug text, the developer keys and the browser. Each test aims at
 * an edge, such as a second instance, a double return, a tie or an excluded bound.
 */
#include "engine/scene/Input.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/UISystem/Diagnostics/DeveloperCheck.h"
#include "game/UISystem/SingletonBehaviour.h"
#include "game/UISystem/Utilities/HelperColors.h"
#include "game/UISystem/Utilities/HelperMath.h"
#include "game/UISystem/Utilities/HelperRandom.h"
#include "game/UISystem/Utilities/HelperText.h"
#include "game/UISystem/Utilities/ObjectPoolManager.h"
#include "platform/Browser.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

using Trevanto::Utils::ObjectPoolManager;

namespace {

struct Keeper : SingletonBehaviour<Keeper> {};

struct Utilities : testing::Test {
    TestWorld test;
};

TEST_F(Utilities, ASecondSingletonLosesOnlyItsComponent) {
    // Asking for the instance first creates it, so the Keeper added to the other object is the
    // late one. It is removed, but its object stays.
    const Ref<Keeper> first = Keeper::Instance();
    const Ref<Object> other = Object::create("Other");
    other->add<Keeper>();
    test.runFrames();
    EXPECT_EQ(Keeper::Instance(), first);
    EXPECT_FALSE(other->get<Keeper>());
}

TEST_F(Utilities, ThePoolHandsAReleasedObjectToOneUser) {
    Object& row = Object::create("Row");
    Object& list = Object::create("List");
    Object& first = ObjectPoolManager::SpawnObject(row, {}, {1, 2, 3});
    ObjectPoolManager::ReturnToObjectPool(first);
    // A second return must not store the object twice, or the two spawns that follow would hand
    // the same object to two users.
    ObjectPoolManager::ReturnToObjectPool(first);
    EXPECT_EQ(&ObjectPoolManager::SpawnObject(row, list, Vec3(0)), &first);
    EXPECT_TRUE(first.isActive() && first.isInside(list));
    // The reused object still has the local position from its first spawn.
    EXPECT_EQ(first.localPosition(), Vec3(1, 2, 3));
    EXPECT_NE(&ObjectPoolManager::SpawnObject(row, list, Vec3(0)), &first);
}

TEST_F(Utilities, AListSnapsToTheEvenItemFromHalfWay) {
    Object& list = test.spawn(R"(<object size="100">
        <ScrollArea scrolled="contentpanal" axis="Horizontal"/>
        <ScrollView scrollRect="." HLG="contentpanal"/>
        <object name="contentpanal" anchor="left" pos="-300 0" size="1000 100">
          <RowLayout spacing="20"/><object name="samplelistItem" size="100"/>
        </object>
      </object>)");
    // An item and its gap take 120, so the start at -300 is exactly 2.5 items along. The tie goes
    // to the even item 2, at -240, and not to item 3, at -360.
    test.runSeconds(1);
    EXPECT_EQ(list.child(0).localPosition().x, -240);
}

TEST_F(Utilities, TheToolboxHandlesItsEdges) {
    EXPECT_EQ(Helper::HexFromColor(Helper::ColorFromHex("#00ff80"), true), "#00FF80");
    // Takes the short way round, 20 degrees up from 350, and does not wrap: halfway is 360, not 0.
    EXPECT_EQ(Helper::LerpAngleUnclamped(350, 10, 0.5f), 360);
    // 20 lies outside 0 to 10. Plain scaling would give 300, so the result is held at the upper
    // end.
    EXPECT_EQ(Helper::Map(0, 10, 100, 200, 20), 200);
    // The upper bound is excluded and the numbers are distinct. From 3 to 7 there are four to
    // draw, so asking for five throws.
    EXPECT_THAT(Helper::GenerateRandom(4, 3, 7), testing::UnorderedElementsAre(3, 4, 5, 6));
    EXPECT_THROW(Helper::GenerateRandom(5, 3, 7), engine::Error);
    EXPECT_TRUE(Helper::IsEmail("a.b@example.org") && !Helper::IsEmail("a@b"));
}

TEST_F(Utilities, TheDebugTextKeepsItsLastThirtyLines) {
    Object& aid = test.spawn(R"(<object><Text/><DebugController textDebug="." checkFPS="false"/>
      </object>)");
    Text& text = *aid.get<Text>();
    // 31 lines are one too many and lose the oldest, so the text then starts with 1. Exactly 30
    // lines stay whole and still start with 0. Both end with 29 line breaks.
    for (const int lines : {31, 30}) {
        text.text = "0";
        for (int i = 1; i < lines; ++i)
            text.text += fmt::format("\n{}", i);
        test.runSeconds(3);
        EXPECT_EQ(text.text.substr(0, 2), lines == 31 ? "1\n" : "0\n") << lines;
        EXPECT_EQ(std::ranges::count(text.text, '\n'), 29) << lines;
    }
}

TEST_F(Utilities, KeyBRunsItsHandlersBeforeKeySEndsTheBonusRound) {
    auto& check = *test.spawn("<object><DeveloperCheck/></object>").get<Trevanto::DeveloperCheck>();
    std::vector<bool> bonusWhenCalled;
    // Records the flag at the moment of the call, because its value after the frames cannot show
    // the order.
    check.ChangeLanguage.listen(&check, [&] { bonusWhenCalled.push_back(Modules::useBonus); });
    Modules::useBonus = true;
    // Both keys are pushed before a frame runs, so they are handled together and the order is up
    // to the component: B's handler still sees the bonus, then S ends it.
    service<engine::Input>().pushKey(engine::letterKey('B'), true);
    service<engine::Input>().pushKey(engine::letterKey('S'), true);
    test.runFrames(2);
    EXPECT_EQ(bonusWhenCalled, std::vector{true});
    EXPECT_FALSE(Modules::useBonus);
}

TEST_F(Utilities, TheBrowserOpensWebAddressesOnly) {
    EXPECT_TRUE(platform::openUrl("https://example.org/a"));
    // A local file, a script, something shaped like a command option and an empty text are all
    // turned down.
    for (const char* url : {"file:///etc/passwd", "javascript:x", "--help", ""})
        EXPECT_FALSE(platform::openUrl(url)) << url;
}

} // namespace
