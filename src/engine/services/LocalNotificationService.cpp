/*
 * Keeps pending notifications in a vector mirrored to a JSON file. The constructor fills the
 * vector from the file; Schedule, CancelAll and TakeDue change it in memory and then call Write,
 * which saves the whole list again. Channels live only in memory, so they must be registered in
 * each run before Schedule accepts a notification for them.
 */
#include "engine/services/LocalNotificationService.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

using nlohmann::json;

// Fire times are stored as UTC text, so a change of time zone keeps the moment.
json ToJson(const ScheduledNotification& notification) {
  return {{"channel", notification.ChannelId}, {"title", notification.Title},         {"text", notification.Text},
          {"small_icon", notification.SmallIcon}, {"large_icon", notification.LargeIcon},
          {"fire_time", notification.FireTime.ToIsoString()}};
}

// Missing text keys read as empty, but an entry that is no object or has no readable fire time
// gives nullopt. The time is converted back to local, the form FireTime holds.
std::optional<ScheduledNotification> FromJson(const json& entry) {
  if (!entry.is_object()) return std::nullopt;
  const auto text = [&](const char* key) { return entry.value(key, std::string()); };
  const std::optional<DateTime> fire = DateTime::TryParseIso(text("fire_time"));
  if (!fire) return std::nullopt;
  return ScheduledNotification{text("channel"), text("title"), text("text"), text("small_icon"), text("large_icon"),
                               fire->ToLocalTime()};
}

}  // namespace

LocalNotificationService::LocalNotificationService(std::filesystem::path file) : _file(std::move(file)) {
  std::ifstream in(_file);
  if (!in) return;
  // With exceptions off, malformed text yields a discarded value, which fails the is_object test
  // below.
  const json document = json::parse(in, nullptr, false);
  if (!document.is_object() || !document.contains("scheduled") || !document["scheduled"].is_array()) {
    Log::Warning("Notifications: the schedule in {} could not be read; starting empty", _file.string());
    return;
  }
  for (const json& entry : document["scheduled"]) {
    if (auto notification = FromJson(entry)) {
      _scheduled.push_back(std::move(*notification));
    } else {
      Log::Warning("Notifications: skipped an unreadable entry of {}", _file.string());
    }
  }
}

// Registering an id again replaces the earlier channel.
void LocalNotificationService::RegisterChannel(const NotificationChannel& channel) { _channels[channel.Id] = channel; }

const NotificationChannel* LocalNotificationService::Channel(const std::string& id) const {
  const auto found = _channels.find(id);
  return found == _channels.end() ? nullptr : &found->second;
}

void LocalNotificationService::Schedule(const ScheduledNotification& notification) {
  if (!Channel(notification.ChannelId)) {
    Log::Warning("Notifications: channel \"{}\" is not registered; \"{}\" is not scheduled", notification.ChannelId,
                 notification.Title);
    return;
  }
  _scheduled.push_back(notification);
  Write();
}

void LocalNotificationService::CancelAll() {
  if (_scheduled.empty()) return;
  _scheduled.clear();
  Write();
}

std::vector<ScheduledNotification> LocalNotificationService::TakeDue(const DateTime& localNow) {
  std::vector<ScheduledNotification> due;
  // Comparing in UTC puts both times on one scale. The same test is used for copying and for
  // erasing, so a notification is either returned or kept, not both.
  const DateTime now = localNow.ToUniversalTime();
  for (const ScheduledNotification& notification : _scheduled) {
    if (notification.FireTime.ToUniversalTime() <= now) due.push_back(notification);
  }
  if (due.empty()) return due;
  std::erase_if(_scheduled, [&](const ScheduledNotification& n) { return n.FireTime.ToUniversalTime() <= now; });
  // A stable sort keeps notifications with equal times in the order they were added.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
    return a.FireTime.ToUniversalTime() < b.FireTime.ToUniversalTime();
  });
  Write();
  return due;
}

void LocalNotificationService::Write() const {
  json scheduled = json::array();
  for (const ScheduledNotification& notification : _scheduled) scheduled.push_back(ToJson(notification));
  // Written beside the target so that the rename stays in one folder; a detected write error
  // returns before the old schedule is touched.
  const std::filesystem::path temporary = _file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << json{{"scheduled", scheduled}}.dump(2);
    if (!out) {
      Log::Error("Notifications: could not write {}", temporary.string());
      return;
    }
  }
  // The stream went out of scope above, so the file is closed before it is renamed.
  std::error_code error;
  std::filesystem::rename(temporary, _file, error);
  if (error) Log::Error("Notifications: could not replace {}: {}", _file.string(), error.message());
}

}  // namespace engine
