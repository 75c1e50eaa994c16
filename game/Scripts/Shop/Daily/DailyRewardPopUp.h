#pragma once

#include "game/Scripts/Shop/Daily/DailyRewardData.h"
#include "game/UISystem/Popup.h"

class DayTile;

/// The seven-day calendar, rebuilt from the server at every show, and the claim of today's reward.
class DailyRewardPopUp final : public UISystem::Popup {
public:
    Ref<Object> dayTemplate, lastDayTemplate;
    Ref<Object> parent1, parent2; ///< The two rows.
    Ref<Object> collectBtn;
    Ref<Object> comeBack;    ///< Takes the button's place once today is collected.
    Ref<Object> celebration; ///< Plays when it is switched on.
    Ref<Object> loading, emptyPanel;

    void Show() override;
    void Hide() override;

    void CollectBuClick();
    void HidePopUp();

private:
    void fetchCalendar();
    void OnsuccessDailyReard(const std::string& reply);
    void OnFailedDailyReard(const std::string& reply);
    void clearCalendar();
    void build(const DailyRewardData& calendar);

    void OnSuccessGetDailyReward(const std::string& reply);
    void OnFailedGetDailyReward(const std::string& reply);
    void AutoLoginApiDataSet();

    std::string rewardId; ///< Today's.
    Ref<DayTile> today;
};
