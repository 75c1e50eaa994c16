#include "engine/scene/Network.h"
#include "game/UISystem/ViewController.h"
#include "tools/driver/Command.h"

namespace {

constexpr std::string_view kDefaultEmail = "player@example.com";
constexpr double kPatience = 30;
/// Long enough for a page's animation, and for the replies that open the hub's own popups.
constexpr double kSettleSeconds = 1;
constexpr int kMostGreetings = 5;

bool isOn(ScreenName screen) {
    return ViewController::Instance && navigator().currentScreenName == screen;
}

void leave(Driver& driver, ScreenName screen) {
    if (!driver.runUntil([&] { return !isOn(screen); }, kPatience))
        throw engine::Error("the game stays on {}", nameOf(screen));
    if (driver.isInRealTime()) // Frames do not wait for that server, which may be slow.
        driver.runUntil([] { return engine::network().pendingCount() == 0; }, kPatience);
    driver.runSeconds(kSettleSeconds);
}

void chooseAccount(Driver& driver, std::string_view email) {
    driver.run("tap GoogleButton");
    driver.runSeconds(kSettleSeconds);
    driver.run("tap emailField");
    driver.run(fmt::format("type {}", email));
    driver.run("tap ContinueButton");
}

/// The daily reward, the welcome bonus and whatever else greets a player on the way in.
void dismissGreetings(Driver& driver) {
    const auto isClear = [&] {
        return isOn(ScreenName::HomeScreenScreen) && driver.state()["popups"].size() == 0;
    };
    for (int closed = 0; !isClear(); ++closed) {
        if (closed == kMostGreetings)
            throw engine::Error("the hub does not come clear");
        if (navigator().isShown(PopupName::EventResultPopup))
            driver.run("tap ClaimPrize");
        driver.run("tap Close");
        driver.runSeconds(kSettleSeconds);
    }
}

const Command signInCommand("signin", [](Call call) {
    leave(call.driver, ScreenName::SplashScreen);
    if (isOn(ScreenName::LoginScreenScreen)) {
        chooseAccount(call.driver,
                      call.arguments.isEmpty() ? kDefaultEmail : call.arguments.word());
        leave(call.driver, ScreenName::LoginScreenScreen);
    }
    if (isOn(ScreenName::VerifyAgeScreen)) {
        call.driver.run("tap okBtn");
        leave(call.driver, ScreenName::VerifyAgeScreen);
    }
    dismissGreetings(call.driver);
});

} // namespace
