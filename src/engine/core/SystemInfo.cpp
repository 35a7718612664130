/*
 * Answers the memory size from the override when one is set, otherwise from /proc/meminfo.
 */
#include "engine/core/SystemInfo.h"

#include "engine/core/ProcessWide.h"

#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

std::optional<int> gOverride;
const ProcessWideReset gReset{[] { gOverride.reset(); }};

}  // namespace

int SystemInfo::SystemMemorySizeMb() {
  if (gOverride) {
    // A negative override takes the same exception as a failed read.
    if (*gOverride < 0) throw std::out_of_range("device memory size unavailable");
    return *gOverride;
  }
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  long long kilobytes = 0;
  while (meminfo >> key >> kilobytes) {
    // The value is in kB, so 2048000 gives 2000.
    if (key == "MemTotal:") return static_cast<int>(kilobytes / 1024);
    // Drops the unit, if present, so the next read starts at a key.
    meminfo.ignore(64, '\n');
  }
  throw std::out_of_range("device memory size unavailable");
}

void SystemInfo::OverrideMemorySizeMb(int megabytes) { gOverride = megabytes; }
void SystemInfo::ClearOverride() { gOverride.reset(); }

}  // namespace engine
