#pragma once

#include "game/Scripts/Event/Challenges/Challenge.h"
#include "game/UISystem/Screen.h"

namespace Trevanto::Screen {

class ChallangesItem;
struct ChallengePage;

/// The player's achievements and missions, in pages that load as the list is scrolled. It also
/// fills the badge of the hub's challenges button.
class Challenges_Screen final : public UISystem::Screen {
public:
    static inline Ref<Challenges_Screen> Instance2;

    Ref<Button> AchievmentButton, MissionsButton;
    Ref<Object> achievementsHighlight, missionsHighlight;
    Ref<Object> ChallengesDataPrefab, Content, DataNotFoundText;
    Ref<ScrollArea> scrollRect;
    float bottomThreshold = 0.01f;
    /// Where the clouds of each type of reward fly to, and what holds them on the way.
    Ref<Object> CurrencyRectTransform, KeyRectTransform, BlaserTransform, ShieldRectTransform;
    Ref<Object> cloudLayer;
    Asset<Sprite> AvailableSprite, NotAvailableSprite;
    Ref<Text> Shield_Txt, Keys_Txt, Coin_Txt;
    Ref<Image> Overlay; ///< Takes every press from a claim until the list reloads.
    Ref<Canvas> LoadingCanvas;

    void onCreate() override;
    void Show() override;

    void FetchAchievmentData() { switchTab(false); }
    void FetchMissionData() { switchTab(true); }
    void OnScrollValueChanged();
    void BackToHome();

    void ToggleOverLay(bool active);
    /// Follows a claim: lets the clouds fly, then refreshes the wallet and the list.
    Routine loadAchievement();

    void FindUnclaimedChallengesCount();

private:
    void switchTab(bool toMissions);
    void GetChallangesData();
    void requestPage();
    Routine LoadMoreLeaderboard();
    void OnChallengesDataSuccess(const std::string& reply);
    void showPage(std::optional<ChallengePage>& payload, const std::string& reply);
    void OnChallengesDataFailed(const std::string& reply);
    void fillRow(ChallangesItem& row, size_t index);
    Ref<Object> GetTargetRectransform(std::string_view type) const;
    void AutoLoginApiDataSet();
    void OnChallengesCountSuccess(const std::string& reply);

    std::vector<Challenge> challenges_;
    bool _isMissions = false;
    int page = 1;
    int totalPages = 0;
    Task pageGuard_;     ///< No further page is asked for while this is pending.
    int listNumber_ = 0; ///< Tells the replies for this list from those for an earlier one.
};

} // namespace Trevanto::Screen
