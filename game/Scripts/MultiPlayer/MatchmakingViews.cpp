#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/MultiPlayer/Matchmaking.h"
#include "game/Scripts/MultiPlayer/SocketController.h"
#include "platform/Vibration.h"

using Trevanto::api;

namespace {

constexpr float kDotSeconds = 0.5f;
constexpr size_t kMostDots = 3;

} // namespace

void Matchmaking::Show() {
    Screen::Show();
    noMatchFound->setActive(false);
    // Show can come again while the screen is already up, as showNoMatch may cause. The pending
    // check keeps a second routine from running beside the first and doubling its pace.
    if (!isPending(carousel_))
        carousel_ = start(turnCarousel());
    if (!isPending(searchText_))
        searchText_ = start(animateSearchText());
}

void Matchmaking::Hide() {
    Screen::Hide();
    stop(carousel_);
    stop(searchText_);
}

Routine Matchmaking::turnCarousel() {
    for (;;) {
        targetImage->sprite = listOfprofileImage[currentIndex];
        currentIndex = (currentIndex + 1) % listOfprofileImage.size();
        co_await waitSeconds(changeInterval);
    }
}

Routine Matchmaking::animateSearchText() {
    const auto text = LocalizationManager::FindKeyEntry("MatchMaking PopUp/SEARCHING FOR OPPONENT");
    // The count runs 0, 1, 2, 3 and back to 0, so a full cycle takes four steps of half a second,
    // or two seconds.
    for (size_t dots = 0;; dots = (dots + 1) % (kMostDots + 1)) {
        loadText->setText(text + std::string(dots, '.'));
        co_await waitSeconds(kDotSeconds);
    }
}

void Matchmaking::ShowMatchmaking(const JoinPublicData& data) {
    for (const User& user : data.table.users)
        if (user.id == Modules::userID)
            showOwnUser(user);
    showView(false);
}

void Matchmaking::ShowOpponentfound(const JoinPublicData& data) {
    for (const User& user : data.table.users) {
        SocketController::room().seatOf(user) = user;
        if (user.id == Modules::userID)
            showOwnUser(user);
        else
            showOpponent(user.name, user.profilePic);
    }
    showView(true);
}

void Matchmaking::OnPlayerJoined(const PlayerJoinedResponse& response) {
    showOpponent(response.name, response.profile);
    showView(true);
}

void Matchmaking::showView(bool isPaired) {
    prizeText->format("{}", SocketController::room().table.winAmount);
    matchmakingScreen->setActive(!isPaired);
    opponentFoundScreen->setActive(false); // So that its entrance plays again.
    opponentFoundScreen->setActive(isPaired);
}

/// In both views at once, as the second may open before the picture has come.
void Matchmaking::showOwnUser(const User& user) {
    SocketController::room().myUser = user;
    MM_MyName->setText(engine::toUpper(user.name));
    OF_MyName->setText(MM_MyName->text);
    const auto show = [this](const Asset<Sprite>& picture) {
        SocketController::room().MyProfilePic = picture;
        MM_MyProfilepic->sprite = OF_MyProfilepic->sprite = picture;
    };
    // The default goes in first, so a player with no picture, or one still loading, doesn't keep
    // the picture of an earlier match.
    show(defaultSprite);
    if (!user.profilePic.empty())
        api().CachedImage(user.profilePic, {this, show});
}

void Matchmaking::showOpponent(const std::string& name, const std::string& picture) {
    OF_OppoName->setText(engine::toUpper(name));
    // The room code is taken when the picture is asked for. If the player has moved to another
    // room before it arrives, the codes differ and the picture is dropped instead of showing on
    // the wrong opponent.
    const auto show = [this,
                       code = SocketController::room().roomCode](const Asset<Sprite>& sprite) {
        if (code == SocketController::room().roomCode)
            OF_OppoProfilepic->sprite = SocketController::room().OppoProfilePic = sprite;
    };
    show(defaultSprite);
    if (!picture.empty())
        api().FetchImage(picture, {this, show});
}

void Matchmaking::showNoMatch(const std::string& text) {
    closeRoom();
    // Show hides the noMatchFound panel, so the panel is turned on only after the change of
    // screen.
    navigator().ChangeScreen(ScreenName::MatchMaking);
    noMatchFoundText->setText(text);
    noMatchFound->setActive(true);
}

void Matchmaking::OnVsAnimationComplete() {
    service<platform::Vibration>().vibrate();
}
