#pragma once

#include "engine/services/ScheduledNotification.h"

#include <vector>

namespace engine {

/// The device's local notification service: channels and a schedule of notifications.
class INotificationService {
 public:
  virtual ~INotificationService() = default;
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Adds a notification to the schedule.
  virtual void Schedule(const ScheduledNotification& notification) = 0;
  /// Cancels every scheduled notification of the app.
  virtual void CancelAll() = 0;
  /// The schedule, in the order notifications were added.
  virtual std::vector<ScheduledNotification> Scheduled() const = 0;
  /// Takes the notifications due at `localNow` off the schedule, oldest first.
  virtual std::vector<ScheduledNotification> TakeDue(const DateTime& localNow) = 0;
};

}  // namespace engine
