#include "game/Scripts/Event/Profile/EditProfileScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextInput.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Challenges/Challenge.h"
#include "game/Scripts/Event/Profile/UserAchievementItem.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/Utilities/ClickSound.h"
#include "game/UISystem/Utilities/ObjectPoolManager.h"

using namespace Trevanto;
using Utils::ObjectPoolManager;

namespace {

struct DataSaveData {
    std::string profilepic;
};
RECORD(DataSaveData, profilepic)

struct ProfileDetails {
    std::vector<Challenge> achievementData;
};
RECORD(ProfileDetails, achievementData)

struct ProfileReply {
    ProfileDetails data;
};
RECORD(ProfileReply, data)

} // namespace

COMPONENT(EditProfileScreen, UISystem::Screen) {
    REQUIRED(btnList, Coin_Txt, Keys_Txt, Shield_Txt, Shield_PowerUp, Blaster_PowerUp,
             TotalGamePlayed_txt, TotalCoinsCollected_txt, ProfileImage);
    REQUIRED(userName_InputField, Email_InputField, Mobile_InputField, PaymentId_InputField,
             AchievementCnt, AchievementItemPrefab, AchievementParent, saveDataPopup,
             openSettingsPopup, LoadingDataCanvas, messageSavePopUp);
    FIELDS(previousScreen);
    HANDLERS(Save_BtnClick, Transaction_Btnclick, AvtarSelection_Btnclick, BackButton, ClosePopups,
             UploadProfilePic);
}

void EditProfileScreen::onCreate() {
    instance = this;
    Screen::onCreate();
    addClickSound(*this, btnList);
    defaultPicture_ = ProfileImage->sprite;
    onSignedOut.listen(this, &EditProfileScreen::forgetPlayer);
}

void EditProfileScreen::Show() {
    Screen::Show();
    showFigures();
    showFields();
    DownloadProfileImageAndStore(Modules::ProfileImage, ProfileImage);
    refreshWallet({this, &EditProfileScreen::AutoLoginApiSuccess},
                  api().logOnly("autologinfailed"));
    SettingUpAchievementData();
}

void EditProfileScreen::showFigures() {
    using namespace Modules;
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    Shield_PowerUp->setText(FormatString(double(totalShields)));
    Blaster_PowerUp->setText(FormatString(double(totalBlaster)));
    TotalGamePlayed_txt->format("{}", TotalPlayedGame);
    TotalCoinsCollected_txt->setText(FormatString(double(totalCoin)));
}

void EditProfileScreen::showFields() {
    userName_InputField->text = Modules::Username;
    Email_InputField->text = Modules::Email_Id;
    Mobile_InputField->text = Modules::Mobile_No;
    PaymentId_InputField->text = Modules::CashId;
}

void EditProfileScreen::AutoLoginApiSuccess(const AutoLoginMainData& data) {
    storeProfile(data);
    showFields();
}

void EditProfileScreen::SettingUpAchievementData() {
    releaseAchievements();
    api().FetchProfile({this, &EditProfileScreen::FetchProfileApiSuccess},
                       api().logOnly("The profile did not arrive"));
}

void EditProfileScreen::releaseAchievements() {
    AchievementCnt->setActive(false);
    for (Object& row : AchievementParent->children())
        if (row.isActive())
            ObjectPoolManager::ReturnToObjectPool(row);
}

void EditProfileScreen::FetchProfileApiSuccess(const std::string& reply) {
    const auto profile = openReply<ProfileReply>(reply);
    if (!profile)
        return;
    releaseAchievements(); // Two shows in quick succession bring two replies.
    AchievementCnt->setActive(!profile->data.achievementData.empty());
    for (const Challenge& achievement : profile->data.achievementData)
        ObjectPoolManager::SpawnObject(AchievementItemPrefab, AchievementParent,
                                       AchievementParent->position())
            .get<UserAchievementItem>()
            ->SetAchievementInfo(achievement);
}

void EditProfileScreen::Save_BtnClick() {
    LoadingDataCanvas->setEnabled(true);
    api().EditProfile({.email = Email_InputField->text,
                       .username = userName_InputField->text,
                       .number = Mobile_InputField->text,
                       .cashId = PaymentId_InputField->text},
                      profileRawdata, {this, &EditProfileScreen::Success},
                      {this, &EditProfileScreen::Failed});
}

void EditProfileScreen::Success(const std::string& reply) {
    const auto saved = openReply<DataSaveData>(reply);
    if (!saved)
        return Failed(reply);
    LoadingDataCanvas->setEnabled(false);
    std::error_code ignored;
    std::filesystem::remove(localCopy(), ignored);
    Modules::ProfileImage = saved->profilepic;
    messageSavePopUp->setText(replyMessage(reply));
    saveDataPopup->setEnabled(true);
}

void EditProfileScreen::Failed(const std::string& reply) {
    Log::info("editProfileFailed:");
    LoadingDataCanvas->setEnabled(false);
    showRefusalOrFailure(reply, "Error");
}

void EditProfileScreen::ClosePopups() {
    saveDataPopup->setEnabled(false);
    openSettingsPopup->setEnabled(false);
}

void EditProfileScreen::forgetPlayer() {
    profileRawdata.clear();
    ProfileImage->sprite = defaultPicture_;
}
