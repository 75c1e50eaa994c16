#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Reflect.h"

#include <string>

/// A message of the inbox.
struct NotificationId {
    std::string _id, message;
    engine::DateTime sentAt;
};
RECORD(NotificationId, _id, message, sentAt)

/// A message as delivered to this player. Only the first of the list counts.
struct NotificationData {
    std::vector<NotificationId> notification_id;
    bool is_viewed = false;
};
RECORD(NotificationData, notification_id, is_viewed)
