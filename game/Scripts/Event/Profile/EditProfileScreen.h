#pragma once

#include "engine/core/Files.h"
#include "game/UISystem/Screen.h"

namespace engine {
class Picture;
}
namespace Trevanto {
struct AutoLoginMainData;
}

/// The player's account: its figures and achievements, and the fields and the picture that the
/// player may change. Each show refreshes it from the server.
class EditProfileScreen final : public UISystem::Screen {
public:
    static inline Ref<EditProfileScreen> instance;

    std::vector<Ref<Button>> btnList; ///< These get the click sound.
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt, Shield_PowerUp, Blaster_PowerUp;
    Ref<Text> TotalGamePlayed_txt, TotalCoinsCollected_txt;
    Ref<Image> ProfileImage;
    Ref<TextInput> userName_InputField, Email_InputField, Mobile_InputField, PaymentId_InputField;
    Ref<Object> AchievementCnt, AchievementItemPrefab, AchievementParent;
    Ref<Canvas> saveDataPopup, openSettingsPopup, LoadingDataCanvas;
    Ref<Text> messageSavePopUp;
    ScreenName previousScreen = ScreenName::HomeScreenScreen; ///< Where Back leads.

    void onCreate() override;
    void Show() override;

    void Save_BtnClick();
    void Transaction_Btnclick() { navigator().ChangeScreen(ScreenName::TransactionScreen); }
    void AvtarSelection_Btnclick() { navigator().ChangeScreen(ScreenName::AvtarScreen); }
    void BackButton() { navigator().ChangeScreen(previousScreen); }
    void ClosePopups();

    // The picture (EditProfileScreenPicture.cpp)

    void UploadProfilePic();
    static void SaveTextureToFile(const engine::Picture& texture, const engine::Path& path);
    /// Prefers a copy in the data folder to the download.
    static void DwonloadOrLoadFromTheLocal(Ref<Image> image);

private:
    void showFigures();
    void showFields();
    void AutoLoginApiSuccess(const Trevanto::AutoLoginMainData& data);
    void SettingUpAchievementData();
    void FetchProfileApiSuccess(const std::string& reply);
    void releaseAchievements();
    void Success(const std::string& reply);
    void Failed(const std::string& reply);
    void forgetPlayer();

    void GetImage();
    void crop(const engine::Path& path);
    static void DownloadProfileImageAndStore(const std::string& address, Ref<Image> image);
    static engine::Path localCopy();

    std::string profileRawdata; ///< The last crop as a PNG, which goes with every save.
    Asset<Sprite> defaultPicture_;
};
