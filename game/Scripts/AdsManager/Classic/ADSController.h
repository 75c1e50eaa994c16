#pragma once

#include "game/Prelude.h"

ENUM(AdsState, None, Created, Loading, Loaded, Error)

/// The classic pages' ads. No network stands behind it: it notes each request, and never loads an
/// ad or calls back. The rest of the game uses AdManager.
class ADSController final : public Component {
public:
    static inline Ref<ADSController> Instance;

    bool interstitialAutoShow = false, rewardVideoAutoShow = false;
    AdsState interstitialState{}, nativeState{}, rewardState{};
    Callback<bool> callBack; ///< The last requester's; it would hear whether the video was watched.

    void onCreate() override { Instance = this; }

    void RequestInterstitial(bool autoShow);
    void RequestRewardBasedVideo(bool autoShow, Callback<bool> onEnded);
    void RequestNativeExpressAdView(engine::Rect area);

    void RequestBanner() {}
    void ShowBanner() {}
    void HideBanner() {}
    void DestroyBanner() {}
    void ShowInterstitial() {}
    void DestroyInterstitial() {}
    void ShowNativeExpress() {}
    void HideNativeExpress() {}
    void DestroyNativeExpress() {}
    void ShowRewardBasedVideo() {}
};
