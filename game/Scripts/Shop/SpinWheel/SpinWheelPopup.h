#pragma once

#include "game/Scripts/Shop/Rewards/RewardSlot.h"
#include "game/Scripts/Shop/SpinWheel/SpinData.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/Utilities/Refetch.h"

/// The prize wheel: in each period one free spin, then one for an ad. The server lists the slices
/// and pays; the device picks the slice.
class SpinWheelPopup final : public UISystem::Popup {
public:
    static inline Ref<SpinWheelPopup> Instance;

    std::vector<Ref<Button>> btnList;
    /// Slice i stands under the pointer when the wheel is turned by i slices.
    std::vector<Ref<RewardSlot>> spinItems;
    Ref<Object> spinWheel, pointer;
    Ref<Button> spinBtn, closeBtn;
    Ref<Object> grayImg, adBtn;
    float rotationDuration = 3;
    int numberOfSlices = 6;
    float _sliceAngle = 60;
    Ref<Object> winPanel;
    Ref<Image> winImage;
    Ref<Text> winText, timeText;

    void onCreate() override;
    void onStart() override;
    void Show() override;
    void Hide() override;

    void OnSpinClicked();
    void OnAdBtnClicked();
    void OnAdWatched();
    void OnCloseClicked();

private:
    void SetSpinItems();
    void GetSpinDataSuccess(const std::string& reply);
    void APIFailed(const std::string& reply);
    void showSlices();
    void showOffer();
    void allowSpin(bool isAllowed);
    Routine FindTimeLeftForNextSpin();

    void turnTo(float degrees);
    void StopWheel(float totalRotation);
    void SetWinPanel();
    Routine ShowWinEffects();
    void closeWinPanel();
    void ClaimReward(const std::string& rewardId);
    void SuccessSpin(const std::string& reply);
    void claimFailed(const std::string& reply);

    SpinData data;
    size_t winIndex = 0;
    Task countdownHandle;
    bool spinLeftAfterAd = false; ///< Kept while the popup is closed.
    float angle_ = 0;
    bool isSpinning_ = false; ///< From the press until the claim is answered.
    Task winEffects_;
    Refetch refetch_{{this, &SpinWheelPopup::SetSpinItems}};
};
