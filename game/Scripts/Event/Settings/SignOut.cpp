#include "game/Scripts/Event/Settings/SignOut.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/SignIn/SigninSampleScript.h"
#include "game/Scripts/Generals/HeroChoice.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Save.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/ViewController.h"

namespace Trevanto {
namespace {

constexpr std::string_view kAppleEmailKey = "AppleEmailId";
constexpr std::string_view kAppleUserKey = "AppleUserId";
/// Taken before any save is loaded.
const double kFirstBestScore = Modules::totalScore;

void forgetSave() {
    engine::Preferences& store = engine::preferences();
    const std::string appleEmail = store.getString(kAppleEmailKey, "Empty");
    const std::string appleUser = store.getString(kAppleUserKey, " ");
    store.clear();
    // Loading the empty store gives the hero, the skin tone and the rest their defaults.
    Modules::totalScore = kFirstBestScore;
    Modules::LoadDataSave();
    store.clear();
    store.setString(kAppleEmailKey, appleEmail);
    store.setString(kAppleUserKey, appleUser);
    store.commit();
}

void forgetAccount() {
    using namespace Modules;
    for (std::string* field : {&userID, &Username, &Email_Id, &Mobile_No, &CashId, &ProfileImage,
                               &loginType, &referCode})
        field->clear();
    totalKey = totalCoin = totalShields = totalBlaster = 0;
    TotalKeysWhileLogin = TotalShieldsWhileLogin = TotalPlayedGame = 0;
    isExclusiveAvatarPurchased = isChalangenotification = isDailyRewardOffered = false;
    ReferCodeManager::Instance()->forget();
}

// The "Music" switch has gone back to its default, which is on.
void resumeMusic() {
    AudioSource& music = *AudioManager::Instance()->backgroundAudio;
    if (!music.isPlaying())
        music.play();
}

} // namespace

void signOut(std::initializer_list<PopupName> popups) {
    if (Modules::loginType == "google")
        SignInSample::SigninSampleScript::instance->OnSignOut();
    SocketController::instance->CloseSocket();
    forgetSave();
    forgetAccount();
    resumeMusic();
    onSignedOut();
    navigator().HidePopup(PopupName::gameSetting);
    for (const PopupName popup : popups)
        navigator().HidePopup(popup);
    navigator().ChangeScreen(ScreenName::SplashScreen);
}

} // namespace Trevanto
