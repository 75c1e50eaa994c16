/*
 * Drives the run's overlay: floating points, banners, the head-start lock and the blaster button,
 * and also sets the swipe lengths. Both banners are scene objects used again for each message, so
 * every showing rewrites its lines and restarts its animation. The bonus banner's last kind is
 * kept in oldTypeMessage, which decides whether a later message may replace it. Showing the win or
 * loss of a match can also pay coins.
 */
#include "game/Scripts/Generals/RunEffects.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Options.h"
#include "game/Scripts/Generals/PowerUps.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hero/ChosenHero.h"
#include "game/Scripts/MainGame/Hero/HeroController.h"
#include "game/Scripts/MainGame/Hud/ButtonItemBuy.h"
#include "game/Scripts/MainGame/Hud/SlideInButton.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/Scripts/View/Environments/EnvironmentManager.h"

namespace Modules {
namespace {

constexpr Color kWinColor{0, 1, 0, 1};
constexpr Color kLoseColor{1, 0, 0, 1};
constexpr Color kBonusColor{1, 0.59f, 0, 1};

/// A banner's lines are the children of its second child.
Object& bannerLine(Ref<Object> banner, int index) {
    // Callers count on the order of those children: in the win-or-lose banner 0 is the verdict, 1
    // the bonus title and 2 the amount.
    return banner->child(1).child(index);
}

void showLine(Object& line, const ClassicText& text, Color endColor) {
    showTitle(line.get<Text>(), text);
    line.get<Text>()->gradient = endColor;
}

void showBonusLines(const ClassicText& top, const ClassicText& bottom, Color endColor) {
    showLine(bannerLine(panelTextEffectBonus, 0), top, endColor);
    showLine(bannerLine(panelTextEffectBonus, 1), bottom, endColor);
}

void payMatchBonus(std::string_view title, int coins) {
    // Both a title and a positive amount are needed. Otherwise the two lines are switched off,
    // which also clears away a bonus left from an earlier showing, and nothing is paid.
    const bool hasBonus = !title.empty() && coins > 0;
    Object& titleLine = bannerLine(panelTextEffectWinLose, 1);
    Object& amountLine = bannerLine(panelTextEffectWinLose, 2);
    titleLine.setActive(hasBonus);
    amountLine.setActive(hasBonus);
    if (!hasBonus)
        return;
    showTitle(titleLine.get<Text>(), title);
    showTitle(amountLine.get<Text>(), fmt::format("+{} {}", coins, AllLanguages::playCoins.now()));
    totalCoin += coins;
}

} // namespace

void ShowPanelEffectAddPoint(std::int64_t pointAdd, Vec3 location, Ref<Object> parent,
                             float timeDestroy) {
    Object& effect = instantiate(panelEffectAddPoint, parent);
    effect.setLocalPosition(location);
    // The format writes the sign itself: 50 shows as "+50" and -5 as "-5".
    partOf<Text>(effect, "TextXPoint").format("{:+}", pointAdd);
    effect.destroy(timeDestroy);
}

void ShowMessageBonusRoad(int typeMessage) {
    // The kind alone is not enough, since it outlives the banner: a verdict blocks others only
    // while its panel is still active. A refused message returns before anything changes, so the
    // bar keeps its panels and oldTypeMessage still names the verdict. A bonus road's banner, in
    // contrast, may be replaced at any time.
    const bool showsVerdict = oldTypeMessage == kWinMessage || oldTypeMessage == kLoseMessage;
    if (panelTextEffectBonus->isActive() && showsVerdict)
        return;
    panelTextEffectBonus->setActive(true);
    containMesItems->destroyChildren();
    if (typeMessage == kWinMessage)
        showBonusLines(AllLanguages::playWinTop, AllLanguages::playWinDown, kWinColor);
    else if (typeMessage == kLoseMessage)
        showBonusLines(AllLanguages::playLoseTop, AllLanguages::playLoseDown, kLoseColor);
    else
        showBonusLines(AllLanguages::playBonus, AllLanguages::playRoad, kBonusColor);
    panelTextEffectBonus->get<Animator>()->play("TextEffectBonusRoadRun");
    oldTypeMessage = typeMessage;
    using enum Environment;
    // Reached after any banner that was shown, a win or a loss included, but not after a refused
    // one.
    if (EnvironmentManager::isIn(SteamPunk, Tokyo, DreamDimension))
        runHero().UseMagnetInScerectPassage();
}

void ShowMessageWinLose(int typeMessage, std::string_view textTitle, int valueBonus) {
    panelTextEffectWinLose->setActive(true);
    // Any other kind leaves the verdict line as it was, while the bonus and the animation still
    // run.
    if (typeMessage == kWinMessage)
        showLine(bannerLine(panelTextEffectWinLose, 0), AllLanguages::playYouWin, kWinColor);
    else if (typeMessage == kLoseMessage)
        showLine(bannerLine(panelTextEffectWinLose, 0), AllLanguages::playYouLose, kLoseColor);
    payMatchBonus(textTitle, valueBonus);
    panelTextEffectWinLose->get<Animator>()->play("TextEffectWinLoseRun");
}

void SetAllowHoverbike(bool valueSet) {
    // The buttons are walked only when the value changes.
    if (valueSet == allowUseHoverbike)
        return;
    allowUseHoverbike = valueSet;
    for (Object& button : containButtonBuy->children())
        button.get<ButtonItemBuy>()->refreshLock();
}

void ShowBlaster() {
    // The button is not offered in a one-against-one match; HideBlaster has no such condition.
    if (isMultiPlayer)
        return;
    panelBlaster->setActive(true);
    panelBlaster->get<SlideInButton>()->slideIn();
}

void HideBlaster() {
    panelBlaster->setActive(true);
    panelBlaster->get<SlideInButton>()->slideOut();
}

void UpdateValueSensitivity() {
    constexpr int kNeutralSensitivity = 50;
    // Ten points of sensitivity change the swipe by 2: 60 gives -2, a shorter swipe, and 40 gives
    // +2. Dividing by 10.0 keeps the fraction until the rounding, so 57 gives -1.4 and then -1,
    // where whole division would give 0.
    const auto offset = float(roundToInt((kNeutralSensitivity - valueSensitivity) / 10.0 * 2));
    PageMainGame& page = *PageMainGame::Instance;
    // Counted from the original distance, not the present one, so repeated calls do not add up.
    page.minSwipeDistX = page.originSwipeDistX + offset;
    page.minSwipeDistY = page.originSwipeDistY + offset;
}

} // namespace Modules
