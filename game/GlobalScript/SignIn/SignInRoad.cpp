/*
 * Builds the login and registration requests, and carries a server login on to the hub or the age
 * screen. A platform's class calls logIn, and the reply decides between registering a known
 * account at once and asking a new player for the age. Either registration ends in enterWith,
 * which stores the account and opens the hub.
 */
#include "game/GlobalScript/SignIn/SignInRoad.h"

#include "engine/core/Strings.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/SignIn/AppleLoginManager.h"
#include "game/GlobalScript/SignIn/EnterAge_Screen.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/View/Home/HomeScreen.h"
#include "game/UISystem/ViewController.h"
#include "platform/Device.h"

using namespace Trevanto;

LoginData SignInRoad::identity(LoginType type, std::string email) {
    LoginData data = LoginData::withPushToken();
    data.loginType = nameOf(type);
    data.deviceId = service<platform::Device>().uniqueId;
    data.email = std::move(email);
    // Comes from the preferences, so the Apple user id must be stored before a request is built.
    if (type == LoginType::apple)
        data.appleId = engine::preferences().getString(AppleLoginManager::kUserIdKey);
    return data;
}

LoginData SignInRoad::registration(LoginType type, std::string email, std::string age) {
    LoginData data = identity(type, std::move(email));
    data.age = std::move(age);
    data.deviceDetails = DeviceDetails::ofThisDevice();
    return data;
}

bool SignInRoad::enterWith(const std::string& reply) {
    const auto data = openReply<LoginDatas>(reply);
    if (!data)
        return false;
    storeRegistration(*data);
    HomeScreen::Instance->SetEnvinHome();
    navigator().ChangeScreen(ScreenName::HomeScreenScreen);
    return true;
}

void SignInRoad::reportLoginStart() const {
    AppflyerAnalyticsManager::SendLoginStartEvent(engine::toUpper(nameOf(type_)));
}

void SignInRoad::logIn(const LoginData& request) {
    // Kept because the reply arrives later, and both of its branches need the e-mail again.
    Email = request.email;
    api().Login(request, {this, &SignInRoad::LoginSuccess}, {this, &SignInRoad::Failed});
}

void SignInRoad::LoginSuccess(const std::string& reply) {
    const auto answer = openReply<ResponseDataLogin>(reply);
    if (!answer)
        return Failed(reply);
    // Sent as soon as the login is answered, so it includes a new player who never finishes the
    // age screen.
    AppflyerAnalyticsManager::SendLoginCompletedEvent(engine::toUpper(nameOf(type_)));
    onLoginEnded();
    if (answer->alreadyRegistered) {
        api().GoggleRegister(registration(type_, Email, ""),
                             {this, &SignInRoad::RegisterLoginSuccess},
                             {this, &SignInRoad::Failed});
    } else {
        // Replaces what an earlier visit left in the age screen, which registers with these
        // values.
        EnterAge_Screen::instance->takeOver(type_, Email);
        navigator().ChangeScreen(ScreenName::VerifyAgeScreen);
    }
}

void SignInRoad::RegisterLoginSuccess(const std::string& reply) {
    if (!enterWith(reply))
        return Failed(reply);
    MixPanelCoreEvents::TrackUserRegistered(type_ == LoginType::google ? "Google" : "Apple",
                                            Modules::referCode);
}

void SignInRoad::Failed(const std::string& reply) {
    // This can be the second call for one login, when the registration after a good login fails,
    // so an override must bear being repeated.
    onLoginEnded();
    showFailure(reply);
}
