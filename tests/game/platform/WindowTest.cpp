#include "engine/render/Window.h"

#include "engine/core/Strings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/ui/Inspection.h"
#include "platform/desktop/WindowEvents.h"
#include "tests/game/run/RunFixture.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Program.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TestWorld.h"

#include <chrono>
#include <cstdlib>
#include <thread>

using namespace engine;

namespace {

/// An X server without a screen, on which this process's windows open.
struct VirtualDisplay {
    ChildProcess server{
        {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "unix", "-screen", "0", "640x640x24"}};
    const ScopedVariable display{"DISPLAY", (":" + server.readLine()).c_str()};
    const ScopedVariable videoDriver{"SDL_VIDEODRIVER", "x11"};
    // Or SDL starts a session bus for this display, and leaks memory doing so.
    const ScopedVariable bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

/// Closes the window after the game that draws in it has ended.
struct OpenWindow : VirtualDisplay {
    /// Too wide, so the game has bars at its sides.
    Window window{"Trevanto", {400, 480}};
};

struct WindowTest : OpenWindow, RunFixture {
    /// Works the real mouse and keyboard, and gives the game a moment. The X server hands the
    /// events over some time after xdotool returns, so the window is read a few times, and then
    /// on until the `events` that the commands make have come.
    void act(const std::string& commands, int events) {
        const std::string line = "xdotool search --name Trevanto windowfocus --sync " + commands;
        const std::vector<std::string_view> words = engine::split(line, ' ');
        ASSERT_EQ(runProgram({words.begin(), words.end()}), 0) << line;
        // Only a lost event takes this long, however busy the machine.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (int read = 0, arrived = 0; read < kReads || arrived < events; ++read) {
            ASSERT_LT(std::chrono::steady_clock::now(), limit) << "events lost after " << line;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            arrived += desktop::pumpEvents(window);
        }
        driver().runFrames(2);
    }

    static constexpr int kReads = 5;

    /// To a place on the display, which must be another than the pointer's.
    void moveMouse(Vec2 place) {
        const Pixels size = window.sizeInPixels();
        const Pixels point = letterbox(size).origin + Pixels(place);
        act(fmt::format("mousemove --window %1 {} {}", point.x, size.y - point.y), 1);
    }

    void click(std::string_view control) {
        play("wait 1");
        moveMouse(reachControl(control).pixel);
        act("click 1", 2);
        play("wait 1");
    }
};

Picture roadFixture() {
    TestWorld test;
    service<Display>().size = {180, 320};
    for (const char* name : {"RoadFixture", "Fixture.Figure"})
        instantiate(service<Library>().loadTemplate(name));
    test.runSeconds(0.5f);
    return service<Renderer>().capture();
}

} // namespace

TEST_F(WindowTest, ARealMouseAndKeyboardPlayTheGame) {
    begin();
    moveMouse({80, 240});
    act("mousedown 1", 1);
    moveMouse({200, 240});
    act("mouseup 1", 1);
    play("wait 0.5");
    EXPECT_EQ(place().x, 5);

    act("key Left key Left", 2);
    play("wait 1");
    EXPECT_EQ(place().x, -5);

    click("buttonPause");
    EXPECT_EQ(Time::scale(), 0);
    service<Renderer>().draw(window);
}

TEST(Window, ShowsTheFrameThatIsDrawnWithoutADisplay) {
    const Picture shown = [] {
        const OpenWindow open;
        return roadFixture();
    }();
    const Window offscreen(Window::Offscreen{});
    if (!Window::isSoftware())
        GTEST_SKIP() << "a graphics card rounds in its own way";
    EXPECT_TRUE(shown == roadFixture());
}

TEST(Window, WithoutADisplayTheGameSaysSoInOneLine) {
    ChildProcess game(
        {"env", "-i", "sh", "-c", R"("$0" 2>&1; echo status $?)", ChildProcess::built("trevanto")});
    EXPECT_EQ(game.readLine(), "trevanto: there is no display to open a window on");
    EXPECT_EQ(game.readLine(), "status 1");
}
