/*
 * Writes each event to the log as one line and appends it to a process-wide list, which the
 * registered reset empties.
 */
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessWide.h"

namespace engine {
namespace {

std::vector<AnalyticsEvent> sEvents;
const ProcessWideReset sReset{[] { sEvents.clear(); }};

}  // namespace

void Analytics::ReportEvent(std::string name, std::vector<std::pair<std::string, std::string>> parameters) {
  std::string line = "analytics: " + name;
  for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
  Log::Info(line);
  // Moving comes last because the log line above still reads both arguments.
  sEvents.push_back({std::move(name), std::move(parameters)});
}

const std::vector<AnalyticsEvent>& Analytics::Events() { return sEvents; }

}  // namespace engine
