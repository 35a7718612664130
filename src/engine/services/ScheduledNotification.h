#pragma once

#include "engine/core/DateTime.h"

#include <string>

namespace engine {

/// A channel notifications are posted on, registered once.
struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  /// 0 (none) to 4 (high).
  int Importance = 3;
};

/// One notification waiting for its time.
struct ScheduledNotification {
  std::string ChannelId;
  std::string Title;
  std::string Text;
  /// Icon names, resources of the app.
  std::string SmallIcon;
  std::string LargeIcon;
  /// Local device time.
  DateTime FireTime;
};

}  // namespace engine
