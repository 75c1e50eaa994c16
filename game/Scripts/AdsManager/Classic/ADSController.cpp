/*
 * Keeps the latest request for each kind of ad as flags, states and a callback.
 */
#include "game/Scripts/AdsManager/Classic/ADSController.h"

#include "engine/content/Register.h"

COMPONENT(ADSController, Component) {}

void ADSController::RequestInterstitial(bool autoShow) {
    // False is stored in any state, but true is ignored once the ad is Loaded.
    if (!autoShow || interstitialState != AdsState::Loaded)
        interstitialAutoShow = autoShow;
}

void ADSController::RequestRewardBasedVideo(bool autoShow, Callback<bool> onEnded) {
    callBack = std::move(onEnded);
    if (!autoShow || rewardState != AdsState::Loaded)
        rewardVideoAutoShow = autoShow;
}

void ADSController::RequestNativeExpressAdView(engine::Rect) {
    if (nativeState != AdsState::Loaded)
        nativeState = AdsState::Loading;
}
