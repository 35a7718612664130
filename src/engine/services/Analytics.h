#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

/// One reported event: its name and its parameters in the order given.
struct AnalyticsEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

/// The analytics service, offline: every event goes to the log and to a list that
/// tests and the debug tools read; nothing leaves the computer. Process-wide: a new
/// Runtime starts with an empty list.
class Analytics {
 public:
  static void ReportEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters = {});
  /// Every event reported since the Runtime started, oldest first.
  static const std::vector<AnalyticsEvent>& Events();
};

}  // namespace engine
