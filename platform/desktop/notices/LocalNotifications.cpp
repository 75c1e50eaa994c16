/*
 * Journals each notification when it is posted or scheduled, and shows it as a toast over the
 * running game. Scheduled ones wait in pending_, which is in memory only, until onPhase finds them
 * due by the UTC clock. The toast's own three seconds run on real time.
 */
#include "platform/desktop/notices/LocalNotifications.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/desktop/Templates.h"
#include "platform/desktop/notices/Journal.h"

using namespace engine;
using std::chrono::seconds;

namespace desktop {

void LocalNotifications::post(const platform::Notification& notification) {
    writeToJournal("notifications",
                   Json::object({{"title", notification.title}, {"text", notification.text}}));
    if (notification.showInForeground || !world().hasFocus())
        toast(notification.title + '\n' + notification.text);
}

void LocalNotifications::schedule(const platform::Notification& notification, int delaySeconds,
                                  int repeatSeconds) {
    writeToJournal("notifications", Json::object({{"id", notification.id},
                                                  {"title", notification.title},
                                                  {"text", notification.text},
                                                  {"delay", delaySeconds},
                                                  {"repeat", repeatSeconds}}));
    // Scheduling an id again replaces its earlier text, time and period.
    pending_[notification.id] = {notification.title + '\n' + notification.text,
                                 Time::utcNow() + seconds(delaySeconds), seconds(repeatSeconds)};
}

void LocalNotifications::toast(std::string_view text) {
    constexpr double kToastSeconds = 3;
    // A toast still on screen is reused: its text is replaced and its time starts again.
    if (!toast_) {
        toast_ = openTemplate<Canvas>("Toast").object();
        toast_->keepAcrossScenes();
    }
    toast_->getBelow<Text>()->setText(text);
    toastEnd_ = Time::realNow() + kToastSeconds;
}

void LocalNotifications::onPhase(Phase phase) {
    if (phase != Phase::Frame)
        return;
    // As clearShown sets the end to 0, the toast goes in the next Frame phase.
    if (toast_ && Time::realNow() >= toastEnd_)
        std::exchange(toast_, nullptr)->destroy();
    // At most one notification is shown per frame; others that are due wait for later frames.
    const DateTime now = Time::utcNow();
    const auto due =
        std::ranges::find_if(pending_, [&](auto& each) { return each.second.due <= now; });
    if (due == pending_.end())
        return;
    toast(due->second.line);
    // The next time counts from now, so missed repeats are not made up: with a period of 60 s, one
    // due at 100 s but seen at 250 s comes next at 310 s.
    due->second.due = now + due->second.period;
    if (due->second.period <= seconds(0))
        pending_.erase(due);
}

} // namespace desktop
