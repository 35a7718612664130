#pragma once

namespace engine {

/// Facts about the device the game runs on.
class SystemInfo {
 public:
  /// Total physical memory in megabytes, read from the operating system; throws
  /// std::out_of_range when the system does not tell (the caller decides the fallback).
  static int SystemMemorySizeMb();
  /// Makes SystemMemorySizeMb() answer `megabytes` (tests); a negative value throws
  /// std::out_of_range from it; cleared by each new Runtime.
  static void OverrideMemorySizeMb(int megabytes);
  static void ClearOverride();
};

}  // namespace engine
